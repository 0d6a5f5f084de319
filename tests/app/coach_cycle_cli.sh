#!/usr/bin/env bash
# The coach exchange as two users' headless runs taking turns, each with its own data folder and
# social account, against the local servers: Ada invites Bruno, Bruno accepts, Ada confirms him
# as coach and, with ten workouts in her file, asks for points past the first collection prompt;
# Bruno gives 2 and Ada earns them. Every handled request is deleted.
#   coach_cycle_cli.sh BUILD_DIR
set -u
build="$1"
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
bin="$build/src/fortivo"
work=$(mktemp -d)
source "$repo/tools/local_servers.sh"
trap 'stop_local_servers; rm -rf "$work"' EXIT
unset FORTIVO_SOCIAL_ACCOUNT FORTIVO_SOCIAL_PASSWORD
start_local_servers "$build" "$work/servers" free >/dev/null || exit 1
base="$FORTIVO_SOCIAL_SERVER_BASE_ADDRESS"

fail() {
  echo "FAIL: $*"
  for f in "$work"/*.log; do echo "== $f"; grep -v '^ROOM' "$f" | tail -n 20; done
  exit 1
}

# turn USER STEP: one run of the app as that user, its start and then the step's script.
turn() {
  local who="$1" step="$2" account password start="$here/coach_cycle/later_start.txt"
  case "$who" in
    ada) account=10001 password=fortivo-dev-ada ;;
    bruno) account=10002 password=fortivo-dev-bruno ;;
  esac
  [ -d "$work/$who" ] || start="$repo/tools/first_start.txt"
  cat "$start" "$here/coach_cycle/$step.txt" >"$work/$who-$step.txt"
  FORTIVO_SOCIAL_ACCOUNT=$account FORTIVO_SOCIAL_PASSWORD=$password \
    "$bin" --headless --lang en --region GB --date "2026-03-02 09:30:00" --seed 7 \
    --data-dir "$work/$who" --script "$work/$who-$step.txt" --screenshot "$work/shots-$who-$step" \
    2>>"$work/$who.log" || fail "$who's $step run"
}

# The requests waiting for an account on the server, as a number.
waiting() {
  python3 - "$base" "$1" "$2" <<'PY'
import json, sys, urllib.parse, urllib.request
base, account, password = sys.argv[1:4]
login = urllib.request.Request(base + "login", data=urllib.parse.urlencode(
    {"account": account, "password": password, "permissions": "public_profile"}).encode())
token = json.load(urllib.request.urlopen(login, timeout=10))["token"]
inbox = urllib.request.Request(base + "me/apprequests", headers={"X-Fortivo-Token": token})
print(len(json.load(urllib.request.urlopen(inbox, timeout=10))["data"]))
PY
}

# key FILE KEY: the value of KEY in an INI file of a data folder.
key() { sed -n "s/^$2=//p" "$1" | head -n 1; }

turn ada invite
[ "$(waiting 10002 fortivo-dev-bruno)" = 1 ] || fail "Bruno has no invitation"
turn bruno accept
[ "$(waiting 10002 fortivo-dev-bruno)" = 0 ] || fail "the invitation was not deleted"
[ "$(waiting 10001 fortivo-dev-ada)" = 1 ] || fail "Ada has no acceptance"
# Ten workouts since the last request, as the finish screen counts them.
python3 - "$work/ada/Data_1.ini" <<'PY'
import sys
path = sys.argv[1]
lines = open(path).read().split("\n")
lines = [l for l in lines if not l.startswith("RaccoltaPunti=")]
lines.insert(lines.index("[InfoBase]") + 1, "RaccoltaPunti=10")
open(path, "w").write("\n".join(lines))
PY
turn ada confirm-and-request
grep -q '10002' "$work/ada/ListaCoach_1.ini" || fail "Bruno is not Ada's coach"
[ "$(key "$work/ada/Data_1.ini" RaccoltaPunti)" = 0 ] || fail "the workouts were not spent"
[ "$(waiting 10001 fortivo-dev-ada)" = 0 ] || fail "the acceptance was not deleted"
[ "$(waiting 10002 fortivo-dev-bruno)" = 1 ] || fail "Bruno has no rating request"
turn bruno rate
[ "$(waiting 10002 fortivo-dev-bruno)" = 0 ] || fail "the rating request was not deleted"
turn ada earn
[ "$(key "$work/ada/Data_1.ini" PuntiUP)" = 2 ] || fail "Ada's points are not 2"
[ "$(waiting 10001 fortivo-dev-ada)" = 0 ] || fail "the points were not deleted"
echo "ok: Ada invited Bruno, Bruno accepted and rated 2, Ada holds PuntiUP 2; no request is left"
