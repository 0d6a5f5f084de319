#!/usr/bin/env bash
# Runs the app beside its local servers: the account, content and social servers on loopback
# (their usual ports when free, free ones otherwise), each keeping its data under the app's data
# folder in servers/, and the app told where they are.
#   tools/run_system.sh BUILD_DIR [app options...]
# Closing the window or Ctrl-C stops the servers too. With no display the same start runs
# headless up to home and leaves a screenshot. A data folder another run holds is refused before
# any server starts.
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

# The app's own lock on its data folder, tried (and let go at once) before the servers start.
if ! flock -n "$data/fortivo.lock" true; then
  echo "fortivo: the data folder $data is in use by another run of the app" >&2
  exit 2
fi
# The display too: an unset or stale one runs the start headless.
headless=0
for a in "${app[@]}"; do [ "$a" = --headless ] && headless=1; done
window=1
if [ "$headless" = 0 ] && ! "$build/src/fortivo" --check-display 2>/dev/null; then
  window=0
  echo "fortivo: no display to open the window on; running the start headless up to home"
fi

source "$here/tools/local_servers.sh"
trap stop_local_servers EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
start_local_servers "$build" "$servers"

if [ "$window" = 0 ]; then
  shots="$data/shots"
  mkdir -p "$shots"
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
