#!/usr/bin/env bash
# Delivers a remote push to a running app: one file in its data folder's push-inbox/, written
# under a temporary name and renamed in, so the app never reads half of it.
# usage: send_push.sh [--data-dir DIR] DATA      (e.g. stanza:ROOM_CLASSIFICA_GENERALE)
set -eu
data_dir="${XDG_DATA_HOME:-${HOME:-/tmp}/.local/share}/fortivo"
if [ -z "${XDG_DATA_HOME:-}" ] && [ -z "${HOME:-}" ]; then data_dir="${TMPDIR:-/tmp}/fortivo"; fi
if [ "${1:-}" = "--data-dir" ]; then
  [ $# -ge 2 ] || { echo "usage: $0 [--data-dir DIR] DATA" >&2; exit 2; }
  data_dir="$2"
  shift 2
fi
[ $# -eq 1 ] && [ -n "$1" ] || { echo "usage: $0 [--data-dir DIR] DATA" >&2; exit 2; }
inbox="$data_dir/push-inbox"
umask 077
mkdir -p "$inbox"
tmp=$(mktemp "$inbox/.push.XXXXXX.tmp")
printf '%s\n' "$1" > "$tmp"
mv "$tmp" "$inbox/push-$(date +%s%N)-$$"
