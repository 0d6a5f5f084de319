#!/usr/bin/env bash
# The command line as a user runs it: a headless run writes its PNG, bad input and unusable
# folders exit 2, a failed expect-room (or one the app's end left unrun) exits 3, a layout
# finding 4, a failed save 5, a shot not written 6; links reach the desktop's opener with --open-links; an offline run
# loads neither libcurl nor the mixer; a late reply comes in the frames a prompt one does.
set -u
bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
dir=$(mktemp -d)
source "$(dirname "$0")/../../tools/local_servers.sh"
cleanup() {
  stop_local_servers
  umount "$dir/ro" 2>/dev/null
  chattr -i "$dir/immutable" "$dir/sf/Data_1.ini" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --frames 5 --offline --data-dir "$dir/data" --screenshot "$dir/shots" 2>/dev/null \
  || fail "a plain headless run did not exit 0"
[ -s "$dir/shots/last.png" ] || fail "no PNG written"
head -c 8 "$dir/shots/last.png" | od -An -tx1 | grep -q "89 50 4e 47" || fail "last.png is not a PNG"
# libcurl and the mixer load when first needed: an offline first start, which sends no request
# and plays no clip, loads neither.
LD_DEBUG=files "$bin" --headless --frames 60 --offline --data-dir "$dir/libs" 2>"$dir/libs.log" \
  || fail "the offline first start did not exit 0"
grep -q 'file=libSDL2_ttf' "$dir/libs.log" || fail "the loader's trace shows no libraries"
if grep -qE 'file=(libcurl|libSDL2_mixer)' "$dir/libs.log"; then
  fail "an offline first start loaded $(grep -oE 'file=(libcurl|libSDL2_mixer)[^ ]*' "$dir/libs.log" | sort -u)"
fi
# A PNG's width and height, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
[ "$(png_size "$dir/shots/last.png")" = 576x1024 ] || fail "the desktop's frame is $(png_size "$dir/shots/last.png")"
# A phone's frame at its canvas size, and with --full-pixels at its display's.
for full in "" --full-pixels; do
  # shellcheck disable=SC2086
  "$bin" --headless --frames 5 --offline --system android --display 1080x2340 $full \
    --data-dir "$dir/phone$full" --screenshot "$dir/phone-shots$full" 2>/dev/null || fail "a phone run $full did not exit 0"
done
[ "$(png_size "$dir/phone-shots/last.png")" = 473x1024 ] || fail "the phone's frame is $(png_size "$dir/phone-shots/last.png")"
[ "$(png_size "$dir/phone-shots--full-pixels/last.png")" = 1080x2340 ] ||
  fail "the phone's full-pixel frame is $(png_size "$dir/phone-shots--full-pixels/last.png")"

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
"$bin" --help | grep -q -- "wait-room NAME N" || fail "--help does not list wait-room"

mkdir -p "$dir/folder" "$dir/empty-content"
# A content folder lacking one of the files its list names.
content=$(dirname "$bin")/../../content
cp -r "$content" "$dir/short-content"
rm "$dir/short-content/$(grep -v '^#' "$content/required_files.txt" | tail -1)"
for args in "--bogus" "--headless --frames x" "--headless --content-dir $dir/none" \
            "--headless --content-dir $dir/empty-content" "--headless --content-dir $dir/short-content" \
            "--headless --script $dir/missing.txt" "--screenshot $dir/s" "--script $dir/missing.txt" \
            "--headless --frame-times $dir/none/t.tsv" "--headless --script $dir/folder" \
            "--headless --display 100000x1" "--headless --display 1x100000" \
            "--headless --system android --display 1080x5000" "--open-links" \
            "--full-pixels" "--headless --full-pixels"; do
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
# Frame times: a header, then one line per frame with two costs, the screen's name and the
# frame's wall time, which holds its CPU time.
printf 'wait 3\ngoto USCITA\nwait 2\n' > "$dir/times.txt"
"$bin" --headless --offline --data-dir "$dir/d5" --script "$dir/times.txt" \
  --frame-times "$dir/times.tsv" 2>/dev/null || fail "a timed run did not exit 0"
[ "$(head -1 "$dir/times.tsv")" = "$(printf 'frame\tupdate_ms\tdraw_ms\tscreen\twall_ms')" ] \
  || fail "the frame times have no header"
awk -F'\t' 'NR > 1 && !(NF == 5 && $1 == NR - 1 && $2 >= 0 && $3 > 0 && $4 ~ /^[A-Z_]+$/ &&
                        $5 + 0.01 >= $2 + $3) { exit 1 }' \
  "$dir/times.tsv" || fail "a frame line is not: frame, update ms, drawing ms, screen, wall ms"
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
shot early\nwait 1\n||6|SCREENSHOT >>> NOT WRITTEN >>> early >>> NO FRAME DRAWN YET
goto USCITA\nwait 20\ntap 200 719\nwait 3\n||0|LINK >>> OPEN >>> https://video.example/
wait 1\n|--display 1080x2340|0|--display is ignored on the desktop profile
EOF
# A shot that cannot be written fails the run (a folder stands where the PNG would go), and a
# failed expect-room comes first.
mkdir -p "$dir/shots-blocked/last.png"
"$bin" --headless --offline --frames 3 --data-dir "$dir/sb" --screenshot "$dir/shots-blocked" \
  2>"$dir/sb.log"; rc=$?
[ "$rc" -eq 6 ] || fail "a shot not written exited $rc, not 6"
grep -q "SCREENSHOT >>> NOT WRITTEN >>> last" "$dir/sb.log" || fail "the shot not written is not logged"
printf 'wait 3\nexpect-room MAIN_HOME\n' > "$dir/fails.txt"
"$bin" --headless --offline --data-dir "$dir/sb" --screenshot "$dir/shots-blocked" \
  --script "$dir/fails.txt" 2>"$dir/sb.log"; rc=$?
[ "$rc" -eq 3 ] || fail "a failed expect-room and a shot not written exited $rc, not 3"
grep -q "SCREENSHOT >>> NOT WRITTEN" "$dir/sb.log" || fail "the shot not written beside it is not logged"

# The layout check: every shot's frame is checked once its PNG is taken; each finding is one
# line on standard output (screen, kind, text) and the run exits 4. One frame into the exercise
# videos screen its header title has only begun to fade in; the phrase screen and the prompt card
# there have nothing to find. A failed expect-room comes first.
phone=(--headless --offline --system android --display 1080x2340 --lang es --region ES)
printf 'wait 5\ngoto ELENCO_ESERCIZI_DEBUG\nwait 1\nexpect-room ELENCO_ESERCIZI_DEBUG\nshot VIDEOS\n' > "$dir/fade.txt"
"$bin" "${phone[@]}" --data-dir "$dir/lc1" --script "$dir/fade.txt" --screenshot "$dir/lc-shots" \
  --layout-check >"$dir/lc.out" 2>/dev/null; rc=$?
[ "$rc" -eq 4 ] || fail "a layout finding exited $rc, not 4"
[ -s "$dir/lc-shots/VIDEOS.png" ] || fail "the shot with layout findings was not written"
grep -qx 'ELENCO_ESERCIZI_DEBUG contrast "Videos de Ejercicios" 1.08:1, ffffff at 0.05 on 000000' "$dir/lc.out" ||
  fail "the faded title is not printed: $(head -3 "$dir/lc.out")"
for screen in FRASI_DA_CONDIVIDERE CRITICA; do
  printf 'wait 5\ngoto %s\nwait 3\nexpect-room %s\nshot CLEAN\n' "$screen" "$screen" > "$dir/clean.txt"
  out=$("$bin" "${phone[@]}" --data-dir "$dir/lc2-$screen" --script "$dir/clean.txt" --layout-check 2>/dev/null); rc=$?
  [ "$rc" -eq 0 ] || fail "a clean screen under the layout check exited $rc, not 0: $out"
  [ -z "$out" ] || fail "a clean screen printed findings: $out"
done
printf 'wait 5\ngoto ELENCO_ESERCIZI_DEBUG\nwait 1\nshot VIDEOS\nexpect-room MAIN_HOME\n' > "$dir/fade-then.txt"
"$bin" "${phone[@]}" --data-dir "$dir/lc3" --script "$dir/fade-then.txt" --layout-check \
  >/dev/null 2>&1; rc=$?
[ "$rc" -eq 3 ] || fail "a failed expect-room beside a layout finding exited $rc, not 3"

# A save that fails is logged with the file and the reason, and the run exits 5: here the main
# settings file, still empty, is made immutable in a folder that can be written.
mkdir -p "$dir/sf" && : > "$dir/sf/Data_1.ini"
if chattr +i "$dir/sf/Data_1.ini" 2>/dev/null; then
  "$bin" --headless --offline --frames 45 --data-dir "$dir/sf" 2>"$dir/sf.log"; rc=$?
  chattr -i "$dir/sf/Data_1.ini"
  [ "$rc" -eq 5 ] || fail "a run whose saves failed exited $rc, not 5"
  grep -q "SAVE >>> FAILED >>> $dir/sf/Data_1.ini >>> rename: Operation not permitted" "$dir/sf.log" \
    || fail "the failed save is not logged with its file and reason"
else
  echo "skipped: the failed save needs chattr +i, which this file system refuses"
fi

# No display and no --headless: one line and exit 2 within 5 s, with nothing written.
mkdir -p "$dir/runtime"
for display in "" ":917"; do
  out=$(DISPLAY="$display" WAYLAND_DISPLAY="" XDG_RUNTIME_DIR="$dir/runtime" \
        timeout 5 "$bin" --offline --data-dir "$dir/nodisplay" 2>&1); rc=$?
  [ "$rc" -eq 2 ] || fail "no display ('$display') exited $rc, not 2"
  [ "$out" = "fortivo: no display to open the window on; use --headless" ] \
    || fail "no display ('$display') said: $out"
done
[ ! -e "$dir/nodisplay" ] || fail "a run with no display made its data folder"

# A data folder that cannot be written, on a read-only mount or made immutable, stops the start
# with one line and exit 2, and nothing is written anywhere else (the home and the working
# folder stay empty). The tests run as root, so a mode alone stops nothing.
unwritable() {  # unwritable WHAT FOLDER
  local what="$1" data="$2" before after
  mkdir -p "$dir/home-$what" "$dir/cwd-$what"
  before=$(ls -la "$data")
  out=$(cd "$dir/cwd-$what" && HOME="$dir/home-$what" XDG_DATA_HOME="" \
        "$bin" --headless --offline --frames 5 --data-dir "$data" --screenshot "$data/shots" 2>&1); rc=$?
  after=$(ls -la "$data")
  [ "$rc" -eq 2 ] || fail "a $what data folder exited $rc, not 2"
  [ "$(printf '%s\n' "$out" | grep -c .)" -eq 1 ] || fail "a $what data folder did not say why in one line: $out"
  printf '%s\n' "$out" | grep -q "the data folder $data cannot be written" || fail "a $what data folder said: $out"
  [ "$before" = "$after" ] || fail "a $what data folder was changed"
  [ -z "$(ls -A "$dir/home-$what" "$dir/cwd-$what" | grep -v ':$' | grep .)" ] \
    || fail "a $what data folder made the run write elsewhere"
}
mkdir -p "$dir/ro-source" "$dir/ro"
"$bin" --headless --offline --frames 5 --data-dir "$dir/ro-source" 2>/dev/null || fail "the run before the read-only mount failed"
if mount --bind "$dir/ro-source" "$dir/ro" 2>/dev/null; then
  if mount -o remount,ro,bind "$dir/ro" 2>/dev/null; then unwritable read-only "$dir/ro"
  else echo "skipped: a read-only bind mount cannot be made here"; fi
  umount "$dir/ro"
else
  echo "skipped: the read-only data folder needs a bind mount, which cannot be made here"
fi
mkdir -p "$dir/immutable"
"$bin" --headless --offline --frames 5 --data-dir "$dir/immutable" 2>/dev/null || fail "the run before chattr failed"
if chattr +i "$dir/immutable" 2>/dev/null; then
  unwritable immutable "$dir/immutable"
  chattr -i "$dir/immutable"
else
  echo "skipped: the immutable data folder needs chattr +i, which this file system refuses"
fi
# A probe that a killed run left goes at the next start.
touch "$dir/immutable/.fortivo-write-probe"
"$bin" --headless --offline --frames 2 --data-dir "$dir/immutable" 2>/dev/null || fail "a left probe stopped the start"
[ ! -e "$dir/immutable/.fortivo-write-probe" ] || fail "the left probe stayed"

# One run per data folder: a second one says so in one line naming the folder and exits 2,
# while the first runs on.
printf 'wait 100000000\n' > "$dir/long.txt"
"$bin" --headless --offline --data-dir "$dir/locked" --script "$dir/long.txt" 2>/dev/null &
first=$!
for i in $(seq 100); do [ -s "$dir/locked/Data_1.ini" ] && break; sleep 0.05; done
out=$("$bin" --headless --offline --frames 5 --data-dir "$dir/locked" 2>&1); rc=$?
kill -0 "$first" 2>/dev/null || fail "the first run on a folder ended"
kill -TERM "$first"; wait "$first"
[ "$rc" -eq 2 ] || fail "a second run on a locked folder exited $rc, not 2"
[ "$out" = "fortivo: the data folder $dir/locked is in use by another run of the app" ] \
  || fail "a second run on a locked folder said: $out"
"$bin" --headless --offline --frames 2 --data-dir "$dir/locked" 2>/dev/null || fail "the lock outlived its run"

# Links through a stand-in opener on PATH with --open-links: public pages and stores reach it
# as one argument, the rest never; an opener that cannot start (one that exits with a failure is
# reaped some time later, so tests/platform/links_test.cpp takes it) is logged and told, and
# changes nothing else (the same screens and files as an opener that works).
mkdir -p "$dir/bin-ok"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s/opened-ok"\n' "$dir" > "$dir/bin-ok/xdg-open"
chmod +x "$dir/bin-ok/xdg-open"
printf 'goto USCITA\nwait 20\ntap 200 719\nwait 3\nshot after\nwait 130\n' > "$dir/link.txt"
link_run() {  # link_run OPENER ADDRESS NAME
  PATH="$dir/bin-ok:$PATH" FORTIVO_LINK_OPENER="$1" FORTIVO_VIDEO_CHANNEL_LINK_EN="$2" \
    "$bin" --headless --offline --lang en \
    --open-links --data-dir "$dir/link-$3" --script "$dir/link.txt" --screenshot "$dir/link-shots-$3" \
    2>"$dir/link-$3.log"
}
n=0
for url in "https://video.example/c/x?a=1&b=2" "market://details?id=example.fortivo" \
           "file:///etc/passwd" "javascript:alert(1)" "http://127.0.0.1:8787/uuid"; do
  n=$((n + 1))
  rm -f "$dir/opened-ok"
  link_run xdg-open "$url" "$n" || fail "the link run for $url failed"
  case "$url" in
    http*://video*|market:*) [ "$(cat "$dir/opened-ok")" = "$url" ] || fail "$url did not reach the opener" ;;
    *) [ ! -e "$dir/opened-ok" ] || fail "$url reached the opener" ;;
  esac
done
link_run xdg-open "https://video.example/c/x" works || fail "the link run with a working opener failed"
link_run "$dir/no-such-opener" "https://video.example/c/x" broken || fail "a failing opener failed the run"
grep -q "LINK >>> NOT OPENED >>> https://video.example/c/x >>> $dir/no-such-opener: No such file" \
  "$dir/link-broken.log" || fail "a failing opener is not logged"
! grep -q "NOT OPENED" "$dir/link-works.log" || fail "a working opener was logged as failing"
[ "$(grep '^ROOM' "$dir/link-works.log")" = "$(grep '^ROOM' "$dir/link-broken.log")" ] \
  || fail "a failing opener changed the screens"
[ "$(ls -A "$dir/link-works")" = "$(ls -A "$dir/link-broken")" ] || fail "a failing opener changed the files"
! cmp -s "$dir/link-shots-works/after.png" "$dir/link-shots-broken/after.png" || fail "a failing opener showed no notice"
cmp -s "$dir/link-shots-works/last.png" "$dir/link-shots-broken/last.png" || fail "the notice outlived its seconds"

# While a reply is awaited a headless frame lasts up to a device's frame: the articles answered
# 100 ms late show, 60 frames on, as they do answered at once.
content_server=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
printf 'goto MAIN_ARTICOLI\nwait 60\nshot articles\n' >"$dir/articles.txt"
local_server_dir="$dir/servers"
mkdir -p "$local_server_dir"
for delay in 0 100; do
  FORTIVO_LOCAL_SERVER_DELAY_MS="$delay" local_server "content-$delay" 0 "$content_server" >/dev/null ||
    fail "the content server did not start"
  # The other servers refuse at once, whatever runs on their usual ports.
  FORTIVO_CONTENT_SERVER_BASE_ADDRESS="$local_server_address" FORTIVO_ACCOUNT_SERVER_BASE_ADDRESS=http://127.0.0.1:1/ \
    FORTIVO_SOCIAL_SERVER_BASE_ADDRESS=http://127.0.0.1:1/ "$bin" --headless --data-dir "$dir/articles-$delay" \
    --script "$dir/articles.txt" --screenshot "$dir/articles-shots-$delay" 2>/dev/null
  rc=$?
  stop_local_servers
  [ "$rc" -eq 0 ] || fail "the articles run against a server $delay ms late exited $rc"
done
cmp -s "$dir/articles-shots-0/articles.png" "$dir/articles-shots-100/articles.png" ||
  fail "the articles answered 100 ms late showed otherwise 60 frames on"

# A paced run steps 30 frames a second: 31 frames take a second at least.
start_ns=$(date +%s%N)
"$bin" --headless --paced --offline --frames 31 --data-dir "$dir/paced" 2>/dev/null || fail "a paced run failed"
paced_ms=$(( ($(date +%s%N) - start_ns) / 1000000 ))
[ "$paced_ms" -ge 990 ] || fail "31 paced frames took $paced_ms ms"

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
