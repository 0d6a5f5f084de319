#!/usr/bin/env bash
# One walk of the tour: runs LANG's script on PROFILE (desktop or android), then composes
# its shots into OUT/LANG-PROFILE.png. Fails on a failed expect-room, a refused script or
# a blank shot.
#   run_tour.sh FORTIVO CONTACT_SHEET LANG PROFILE OUT
set -u
bin="$1" sheet="$2" lang="$3" profile="$4" out="$5"
here=$(cd "$(dirname "$0")" && pwd)
case "$lang" in it) region=IT ;; es) region=ES ;; *) region=GB ;; esac
case "$profile" in
  desktop) system=(--system desktop) ;;
  android) system=(--system android --display 1080x2340) ;;
  *) echo "unknown profile $profile"; exit 2 ;;
esac
shots="$out/shots/$lang-$profile"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
rm -rf "$shots"
mkdir -p "$shots"

"$bin" --headless --offline --lang "$lang" --region "$region" "${system[@]}" \
  --date "2026-03-02 09:30:00" --seed 7 --data-dir "$data" \
  --script "$here/$lang.txt" --screenshot "$shots" 2>"$out/$lang-$profile.log"
rc=$?
if [ "$rc" -ne 0 ]; then
  echo "FAIL: the $lang tour on $profile exited $rc"
  grep -v '^ROOM' "$out/$lang-$profile.log"
  exit 1
fi
"$sheet" --title "Fortivo tour: $lang, $profile" --out "$out/$lang-$profile.png" "$shots" || exit 1
echo "ok: $out/$lang-$profile.png"
