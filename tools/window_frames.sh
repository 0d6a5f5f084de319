#!/usr/bin/env bash
# The window's frame costs beside the headless ones: one script run headless (back to back, and
# paced as a window steps, 30 frames a second) and in a window on a virtual display (Xvfb) that
# holds the canvas whole, with the way SDL shows the window by default and with its software
# renderer; a frame table each. The window compares with the paced headless run: frames with
# idle time between them cost more than frames back to back, drawn alike.
#   tools/window_frames.sh BUILD_DIR SCRIPT [app options...]
set -uo pipefail
build="$1" script="$2"; shift 2
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v Xvfb >/dev/null; then
  echo "window_frames: Xvfb not found; no window frames" >&2
  exit 0
fi
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1100x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
if [ ! -s "$tmp/display" ]; then
  echo "window_frames: Xvfb did not start: $(tail -1 "$tmp/xvfb.log")" >&2
  exit 1
fi
display=":$(tr -d '\n' <"$tmp/display")"
status=0
for run in headless headless-paced window window-software; do
  args=(--offline --data-dir "$tmp/data-$run" "$@" --script "$script" --frame-times "$tmp/$run.tsv")
  case "$run" in
    headless) "$build/src/fortivo" --headless "${args[@]}" 2>"$tmp/$run.log" ;;
    headless-paced) "$build/src/fortivo" --headless --paced "${args[@]}" 2>"$tmp/$run.log" ;;
    window) DISPLAY="$display" "$build/src/fortivo" "${args[@]}" 2>"$tmp/$run.log" ;;
    window-software) DISPLAY="$display" SDL_RENDER_DRIVER=software "$build/src/fortivo" "${args[@]}" 2>"$tmp/$run.log" ;;
  esac
  rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "window_frames: the $run run stopped with status $rc: $(tail -1 "$tmp/$run.log")" >&2
    status=1
  fi
done
python3 "$here/frame_table.py" --label "$(basename "$script" .txt), 576x1024" \
  "$tmp/headless.tsv" "$tmp/headless-paced.tsv" "$tmp/window.tsv" "$tmp/window-software.tsv" || status=1
exit "$status"
