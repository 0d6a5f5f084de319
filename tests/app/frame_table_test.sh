#!/usr/bin/env bash
# The frame table: entering frames apart, nearest-rank median and p99 of the others.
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
[ "$(row A)" = "103 1.50 3.50 3.50 9.00" ] || fail "screen A: $(row A)"
[ "$(row B)" = "2 0.20 0.20 0.20 12.00" ] || fail "screen B: $(row B)"
printf 'frames\n' > "$dir/bad.tsv"
python3 "$tool" "$dir/bad.tsv" >/dev/null 2>&1 && fail "a file without the header was read"
echo ok
