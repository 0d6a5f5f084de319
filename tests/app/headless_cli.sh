#!/usr/bin/env bash
# The command line as a user runs it: a headless run writes its PNG, bad input exits 2,
# a failed expect-room (or one the app's end left unrun) exits 3.
set -u
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --frames 5 --offline --data-dir "$dir/data" --screenshot "$dir/shots" 2>/dev/null \
  || fail "a plain headless run did not exit 0"
[ -s "$dir/shots/last.png" ] || fail "no PNG written"
head -c 8 "$dir/shots/last.png" | od -An -tx1 | grep -q "89 50 4e 47" || fail "last.png is not a PNG"

# The data folder is the user's alone, whatever the umask; a looser one of the user's own
# is tightened.
(umask 000; "$bin" --headless --frames 2 --offline --data-dir "$dir/new/data" 2>/dev/null) \
  || fail "a run in a new data folder did not exit 0"
[ "$(stat -c %a "$dir/new/data")" = 700 ] || fail "a new data folder is $(stat -c %a "$dir/new/data"), not 700"
[ "$(stat -c %a "$dir/new")" = 700 ] || fail "a new parent folder is $(stat -c %a "$dir/new"), not 700"
mkdir -m 777 "$dir/loose"
"$bin" --headless --frames 2 --offline --data-dir "$dir/loose" 2>/dev/null || fail "a run in a loose folder did not exit 0"
[ "$(stat -c %a "$dir/loose")" = 700 ] || fail "a loose data folder stayed $(stat -c %a "$dir/loose")"

"$bin" --help | grep -q -- "--headless" || fail "--help does not list the options"

mkdir -p "$dir/folder"
for args in "--bogus" "--headless --frames x" "--headless --content-dir $dir/none" \
            "--headless --script $dir/missing.txt" "--frames 3" "--frame-times $dir/t.tsv" \
            "--headless --frame-times $dir/none/t.tsv" "--headless --script $dir/folder"; do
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
for line in 'tap 1' 'wait nan' 'wait 1e308' 'wait 3000000000' 'tap inf 3' 'drag 1 2 3 4 2.5' \
            'shot ../up' 'shot a/b'; do
  printf '%s\n' "$line" > "$dir/broken.txt"
  "$bin" --headless --script "$dir/broken.txt" 2>/dev/null; rc=$?
  [ "$rc" -eq 2 ] || fail "the script line '$line' exited $rc, not 2"
done

# Scripts that stop early say so; a check left unrun is a failure, never a pass.
# Case: script | options | status | a line the output must hold.
n=0
while IFS='|' read -r script opts want says; do
  n=$((n + 1))
  printf "$script" > "$dir/case.txt"
  # shellcheck disable=SC2086
  out=$("$bin" --headless --offline --data-dir "$dir/c$n" --script "$dir/case.txt" \
        --screenshot "$dir/s$n" $opts 2>&1); rc=$?
  [ "$rc" -eq "$want" ] || fail "case $n ($script) exited $rc, not $want"
  printf '%s\n' "$out" | grep -qF -- "$says" || fail "case $n ($script) did not say: $says"
done <<'EOF'
goto USCITA\nwait 20\ntap 174 934\nwait 2\nexpect-room USCITA\n||3|SCRIPT >>> APP ENDED >>> LINE 3
goto USCITA\nwait 20\nback\nshot after\n||3|shot after did not run: the app ended at line 3
wait 30\ntap 288 750\nwait 9\nexpect-room NESSUNA_CONNESSIONE\n||3|SCRIPT >>> APP ENDED >>> LINE 2
goto USCITA\nwait 20\nback\nwait 5\n||0|SCRIPT >>> APP ENDED >>> LINE 3
wait 10\nexpect-room INI\n|--frames 5|3|expect-room INI did not run: the frame limit was reached at line 1
wait-room NESSUNA_CONNESSIONE 300\nshot off\n||0|ROOM >>> NESSUNA_CONNESSIONE
wait-room MAIN_HOME 5\n||3|expected screen MAIN_HOME, the screen is INI
shot early\nwait 1\n||0|SCREENSHOT >>> NOT WRITTEN >>> early >>> NO FRAME DRAWN YET
goto USCITA\nwait 20\ntap 200 719\nwait 3\n||0|LINK >>> OPEN >>> https://video.example/
wait 1\n|--display 1080x2340|0|--display is ignored on the desktop profile
EOF
# The push service registers at every start with the id it made once in the data folder.
reg_id() { grep -i '^REG_ID_NOTIFICHE_PUSH *=' "$dir/push/Data_1.ini" | sed 's/.*= *//'; }
"$bin" --headless --offline --frames 45 --data-dir "$dir/push" 2>/dev/null || fail "first push run failed"
first=$(reg_id)
[ "${#first}" -eq 64 ] || fail "no registration id written at the first start"
"$bin" --headless --offline --frames 45 --data-dir "$dir/push" 2>/dev/null || fail "second push run failed"
[ "$(reg_id)" = "$first" ] || fail "the registration id changed at the second start"
# SIGTERM and SIGINT end a run at the end of a frame, within a second, with 128 + the
# signal's number, and leave the files whole.
stop_with() {  # stop_with SIGNAL STATUS [app options...]
  local sig="$1" want="$2" data="$dir/stop-$1"; shift 2
  "$bin" --headless --offline --data-dir "$data" "$@" 2>/dev/null &
  local pid=$! i
  for i in $(seq 100); do [ -s "$data/Data_1.ini" ] && break; sleep 0.05; done
  sleep 0.5
  kill -"$sig" "$pid"
  for i in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fail "SIG$sig did not end the run within a second"; fi
  wait "$pid"; local rc=$?
  [ "$rc" -eq "$want" ] || fail "SIG$sig ended the run with $rc, not $want"
  grep -q '^UUID=' "$data/Data_1.ini" || fail "SIG$sig left the main settings file without its identity"
  ! ls "$data" | grep -q '\.tmp-' || fail "SIG$sig left a temporary file"
}
stop_with TERM 143
printf 'wait 100000000\n' > "$dir/long.txt"
stop_with INT 130 --script "$dir/long.txt"
echo ok
