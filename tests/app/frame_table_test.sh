#!/usr/bin/env bash
# The frame table: entering frames apart, nearest-rank median and p99 of the others, every
# frame of every visit counted, and the longest wall time of a screen's frames.
set -u
tool="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
{
  printf 'frame\tupdate_ms\tdraw_ms\tscreen\n'
  printf '1\t5.0\t4.0\tA\n'
  for i in $(seq 2 101); do printf '%d\t0.5\t%d.0\tA\n' "$i" $(( (i - 1) % 10 == 0 ? 3 : 1 )); done
  printf '102\t10.0\t2.0\tB\n103\t0.1\t0.1\tB\n'
  printf '104\t2.0\t5.0\tA\n105\t0.5\t1.0\tA\n'
} > "$dir/run.tsv"
out=$(python3 "$tool" "$dir/run.tsv") || fail "the tool failed"
row() { printf '%s\n' "$out" | awk -v s="$1" '$1 == s { $1 = ""; print substr($0, 2) }'; }
# A: 103 frames, the entering ones (9.0, then 7.0 on coming back) apart; 10 of 101 cost 3.5.
# A file without the wall column (as written before it) reads, its wall shown as "-".
[ "$(row A)" = "103 1.50 3.50 3.50 9.00 -" ] || fail "screen A: $(row A)"
[ "$(row B)" = "2 0.20 0.20 0.20 12.00 -" ] || fail "screen B: $(row B)"
# The wall column after the screen's: a frame that waits shows though its CPU is small; a
# visit longer than 60 frames counts whole, and so does a second visit.
{
  printf 'frame\tupdate_ms\tdraw_ms\tscreen\twall_ms\n'
  printf '1\t3.0\t1.0\tA\t4.5\n'
  for i in $(seq 2 90); do printf '%d\t0.5\t0.5\tA\t1.2\n' "$i"; done
  printf '91\t0.5\t0.5\tA\t37.6\n'
  printf '92\t1.0\t1.0\tB\t2.5\n'
  for i in $(seq 93 162); do printf '%d\t0.5\t1.5\tA\t2.1\n' "$i"; done
} > "$dir/wall.tsv"
out=$(python3 "$tool" "$dir/wall.tsv") || fail "the tool failed on a file with wall times"
[ "$(row A)" = "161 1.00 2.00 2.00 4.00 37.60" ] || fail "screen A with wall times: $(row A)"
[ "$(row B)" = "1 - - - 2.00 2.50" ] || fail "screen B with wall times: $(row B)"
# The first 3 frames of each screen: A's entering 9.0 and two at 1.5; B's two frames.
out=$(python3 "$tool" --first 3 "$dir/run.tsv") || fail "the tool failed on --first"
[ "$(row A)" = "3 1.50 1.50 1.50 9.00 -" ] || fail "screen A, first 3: $(row A)"
# Over the target: A's p99 (3.5) and B's entering frame (12.0), named; within it, exit 0.
out=$(python3 "$tool" --target 2 3 10 "$dir/run.tsv")
[ $? -eq 3 ] || fail "over the target did not exit 3"
printf '%s\n' "$out" | grep -q "A: p99 3.50 ms over 3 ms" || fail "A's p99 not named: $out"
printf '%s\n' "$out" | grep -q "B: entering 12.00 ms over 10 ms" || fail "B not named: $out"
printf '%s\n' "$out" | grep -q "A: entering" && fail "A's entering frame named: $out"
python3 "$tool" --target 2 5 16 "$dir/run.tsv" >/dev/null || fail "within the target failed"
# --best: each figure at its best over two walks; over only where both are over.
{
  printf 'frame\tupdate_ms\tdraw_ms\tscreen\n'
  printf '1\t1.0\t1.0\tA\n2\t0.5\t0.5\tA\n3\t0.5\t0.5\tA\n104\t20.0\t0.0\tB\n'
} > "$dir/again.tsv"
out=$(python3 "$tool" --target 2 3 10 --best "$dir/run.tsv" "$dir/again.tsv") && fail "B passed"
printf '%s\n' "$out" | grep -q "B: entering 12.00 ms over 10 ms" || fail "B's best not named: $out"
printf '%s\n' "$out" | grep -q "A: p99" && fail "A's p99 named though one walk is within: $out"
# Without --best the worst walk counts: A's p99 is over in run.tsv alone.
out=$(python3 "$tool" --target 2 3 10 "$dir/again.tsv" "$dir/run.tsv") && fail "the worst walk passed"
printf '%s\n' "$out" | grep -q "A: p99 3.50 ms over 3 ms" || fail "the worst walk's A not named: $out"
# --median: each figure at its median over the walks; over in two of three fails, in one passes.
out=$(python3 "$tool" --target 2 3 10 --median "$dir/run.tsv" "$dir/again.tsv" "$dir/again.tsv") &&
  fail "B over in every walk passed"
printf '%s\n' "$out" | grep -q "A: p99" && fail "A's p99 named though over in one walk of three: $out"
out=$(python3 "$tool" --target 2 3 10 --median "$dir/run.tsv" "$dir/run.tsv" "$dir/again.tsv")
printf '%s\n' "$out" | grep -q "A: p99 3.50 ms over 3 ms" || fail "A over in two walks of three not named: $out"
# The label in each title, and a last row over every frame of the run: A's and B's together
# (102 steady frames and 3 entering ones), the costliest entering frame of them all.
out=$(python3 "$tool" --label "canvas 473x1024" "$dir/run.tsv")
printf '%s\n' "$out" | head -1 | grep -q "^run  canvas 473x1024 " || fail "no label: $(printf '%s\n' "$out" | head -1)"
[ "$(printf '%s\n' "$out" | tail -1 | awk '{$1 = $2 = ""; print substr($0, 3)}')" = "105 1.50 3.50 3.50 12.00 -" ] ||
  fail "every screen: $(printf '%s\n' "$out" | tail -1)"
printf 'frames\n' > "$dir/bad.tsv"
python3 "$tool" "$dir/bad.tsv" >/dev/null 2>&1 && fail "a file without the header was read"
echo ok
