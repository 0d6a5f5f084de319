#!/usr/bin/env bash
# Runs the app beside its local servers: the account, content and social servers on loopback
# (their usual ports when free, free ones otherwise), each keeping its data under the app's data
# folder in servers/, and the app told where they are.
#   tools/run_system.sh BUILD_DIR [app options...]
# Closing the window or Ctrl-C stops the servers too. With no display the same start runs
# headless up to home and leaves a screenshot.
set -uo pipefail
build="$1"; shift
here=$(cd "$(dirname "$0")/.." && pwd)
app=("$@")

data=""
for ((i = 0; i < ${#app[@]}; i++)); do
  [ "${app[i]}" = --data-dir ] && data="${app[i + 1]:-}"
done
if [ -z "$data" ]; then
  # The app's own default, given to it explicitly.
  if [ -n "${XDG_DATA_HOME:-}" ]; then data="$XDG_DATA_HOME/fortivo"
  elif [ -n "${HOME:-}" ]; then data="$HOME/.local/share/fortivo"
  else data="${TMPDIR:-/tmp}/fortivo"; fi
  app=(--data-dir "$data" "${app[@]}")
fi
servers="$data/servers"
(umask 077 && mkdir -p "$servers") || exit 1
chmod 700 "$data" "$servers"

pids=()
stop_servers() {
  for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  pids=()
}
trap stop_servers EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# start NAME PORT BINARY [options...]: sets address to the server's base address.
address=""
start() {
  local name="$1" port="$2" bin="$3"; shift 3
  local log="$servers/$name.log" pid
  if [ ! -x "$bin" ]; then
    echo "fortivo: $bin is not built; the app runs without its $name server" >&2
    address=""
    return 1
  fi
  for p in "$port" 0; do
    "$bin" --port "$p" "$@" >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 200); do
      address=$(grep -o 'listening on http://[^ ]*' "$log" 2>/dev/null | head -n 1 | cut -d' ' -f3)
      if [ -n "$address" ]; then
        pids+=("$pid")
        echo "fortivo: $name server on $address (log $log)"
        return 0
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  done
  echo "fortivo: the $name server did not start; see $log" >&2
  address=""
  return 1
}

# A new access password each run, known only to this run's processes (their environment is
# readable only by the same user, unlike their arguments).
if [ -z "${FORTIVO_ACCOUNT_SERVER_PASSWORD:-}" ]; then
  FORTIVO_ACCOUNT_SERVER_PASSWORD=$(head -c 24 /dev/urandom | base64 | tr -d '/+=')
fi
export FORTIVO_ACCOUNT_SERVER_PASSWORD

if start account 8787 "$build/servers/account/fortivo_account_server" \
     --db "$servers/account.db"; then
  export FORTIVO_ACCOUNT_SERVER_BASE_ADDRESS="$address"
fi
if start content 8788 "$build/servers/content/fortivo_content_server"; then
  export FORTIVO_CONTENT_SERVER_BASE_ADDRESS="$address"
fi
if start social 8789 "$build/servers/social/fortivo_social_server" \
     --db "$servers/social.db" --seed "$here/servers/social/seed.json"; then
  export FORTIVO_SOCIAL_SERVER_BASE_ADDRESS="$address"
  # The first of the shipped development accounts.
  export FORTIVO_SOCIAL_ACCOUNT="${FORTIVO_SOCIAL_ACCOUNT:-10001}"
  export FORTIVO_SOCIAL_PASSWORD="${FORTIVO_SOCIAL_PASSWORD:-fortivo-dev-ada}"
fi

headless=0
for a in "${app[@]}"; do [ "$a" = --headless ] && headless=1; done
if [ "$headless" = 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  shots="$data/shots"
  mkdir -p "$shots"
  echo "fortivo: no display here; running the start headless up to home"
  # Straight home when the dialogs were answered before; otherwise once more through them.
  "$build/src/fortivo" --headless "${app[@]}" --script "$here/tools/later_start.txt" \
    --screenshot "$shots" 2>"$shots/start.log"
  rc=$?
  if [ "$rc" -eq 3 ]; then
    "$build/src/fortivo" --headless "${app[@]}" --script "$here/tools/first_start.txt" \
      --screenshot "$shots" 2>"$shots/start.log"
    rc=$?
  fi
  [ "$rc" -ne 0 ] && echo "fortivo: the start did not reach home ($rc); see $shots/start.log" >&2
  [ "$rc" -eq 0 ] && echo "fortivo: home as it looks now: $shots/MAIN_HOME.png"
  exit "$rc"
fi
"$build/src/fortivo" "${app[@]}"
exit $?
