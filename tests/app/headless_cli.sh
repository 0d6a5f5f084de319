#!/usr/bin/env bash
# The command line as a user runs it: a headless run writes its PNG, bad input exits 2,
# a failed expect-room exits 3.
set -u
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --frames 5 --offline --data-dir "$dir/data" --screenshot "$dir/shots" 2>/dev/null \
  || fail "a plain headless run did not exit 0"
[ -s "$dir/shots/last.png" ] || fail "no PNG written"
head -c 8 "$dir/shots/last.png" | od -An -tx1 | grep -q "89 50 4e 47" || fail "last.png is not a PNG"

"$bin" --help | grep -q -- "--headless" || fail "--help does not list the options"

for args in "--bogus" "--headless --frames x" "--headless --content-dir $dir/none" \
            "--headless --script $dir/missing.txt" "--frames 3" "--frame-times $dir/t.tsv" \
            "--headless --frame-times $dir/none/t.tsv"; do
  # shellcheck disable=SC2086
  out=$("$bin" $args 2>&1 >/dev/null); rc=$?
  [ "$rc" -eq 2 ] || fail "'$args' exited $rc, not 2"
  [ "$(printf '%s\n' "$out" | grep -c .)" -eq 1 ] || fail "'$args' did not say why in one line"
done

printf 'wait 10\nexpect-room INI\n' > "$dir/ok.txt"
"$bin" --headless --offline --data-dir "$dir/d2" --script "$dir/ok.txt" 2>/dev/null || fail "expect-room INI failed"
printf 'wait 30\nexpect-room MAIN_HOME\n' > "$dir/bad.txt"
"$bin" --headless --offline --data-dir "$dir/d3" --script "$dir/bad.txt" 2>/dev/null; rc=$?
[ "$rc" -eq 3 ] || fail "a failed expect-room exited $rc, not 3"
printf 'tap 1\n' > "$dir/broken.txt"
"$bin" --headless --script "$dir/broken.txt" 2>/dev/null; rc=$?
[ "$rc" -eq 2 ] || fail "an unreadable script exited $rc, not 2"
# Frame times: a header, then one line per frame with two costs and the screen's name.
printf 'wait 3\ngoto USCITA\nwait 2\n' > "$dir/times.txt"
"$bin" --headless --offline --data-dir "$dir/d5" --script "$dir/times.txt" \
  --frame-times "$dir/times.tsv" 2>/dev/null || fail "a timed run did not exit 0"
[ "$(head -1 "$dir/times.tsv")" = "$(printf 'frame\tupdate_ms\tdraw_ms\tscreen')" ] \
  || fail "the frame times have no header"
awk -F'\t' 'NR > 1 && !($1 == NR - 1 && $2 >= 0 && $3 > 0 && $4 ~ /^[A-Z_]+$/) { exit 1 }' \
  "$dir/times.tsv" || fail "a frame line is not: frame, update ms, drawing ms, screen"
[ "$(tail -n +2 "$dir/times.tsv" | wc -l)" -eq 6 ] || fail "not one line per frame"
[ "$(tail -1 "$dir/times.tsv" | cut -f4)" = USCITA ] || fail "the last frame is not on USCITA"
echo ok
