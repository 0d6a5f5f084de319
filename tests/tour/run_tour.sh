#!/usr/bin/env bash
# One walk of the tour in LANG: the offline start, then the tour script (one for every language)
# online against the local servers (started here on free ports) on PROFILE (desktop or android);
# composes the shots into OUT/LANG-PROFILE.png and prints each screen's frame costs over every
# frame and the start-up's process CPU, warm, offline and online (tools/start_up.py). Fails on
# a failed expect-room, a refused script or a blank shot. With FORTIVO_FRAME_TARGET set (an optimised
# build) it walks twice more and fails with status 3 on a screen whose median over the three
# walks of any figure is over the frame target; with FORTIVO_FULL_PIXELS also set, a phone walk
# then walks once more at the display's full pixel count, whose figures are shown, not gated.
# FORTIVO_TOUR_DRAW=shot draws only the frames shot (no frame costs, so no table, no target and
# no start-up);
# =both walks so and, beside it, once more drawing every frame against servers that answer 50 ms
# late, and fails unless both walks shot the same pixels and reached the same screens; all (the
# default) draws every frame.
# FORTIVO_TOUR_START_UP=skip leaves the start-up out of a walk that draws every frame; =only
# measures the start-up alone, with no walk (so that walks run side by side leave it unloaded).
#   run_tour.sh BUILD_DIR LANG PROFILE OUT
set -u
build="$1" lang="$2" profile="$3" out="$4"
draw="${FORTIVO_TOUR_DRAW:-all}"
case "$draw" in
  all|shot|both) ;;
  *) echo "FORTIVO_TOUR_DRAW must be all, shot or both, not $draw"; exit 2 ;;
esac
start_up="${FORTIVO_TOUR_START_UP:-with}"
case "$start_up" in
  with|skip|only) ;;
  *) echo "FORTIVO_TOUR_START_UP must be with, skip or only, not $start_up"; exit 2 ;;
esac
if [ "$draw" != all ] && [ -n "${FORTIVO_FRAME_TARGET:-}" ]; then
  echo "the frame target needs every frame drawn (FORTIVO_TOUR_DRAW=all)"; exit 2
fi
bin="$build/src/fortivo" sheet="$build/tools/fortivo_contact_sheet"
here=$(cd "$(dirname "$0")" && pwd)
case "$lang" in it) region=IT ;; es) region=ES ;; *) region=GB ;; esac
# What the frames are drawn at: the canvas, in pixels.
case "$profile" in
  desktop) system=(--system desktop); canvas="canvas 576x1024" ;;
  android) system=(--system android --display 1080x2340); canvas="canvas 473x1024 of a 1080x2340 display" ;;
  *) echo "unknown profile $profile"; exit 2 ;;
esac
shots="$out/shots/$lang-$profile"
work=$(mktemp -d)
source "$here/../../tools/local_servers.sh"
# A walk beside this one (FORTIVO_TOUR_DRAW=both) ends before the folder goes.
beside=""
trap '[ -z "$beside" ] || wait "$beside"; stop_local_servers; rm -rf "$work"' EXIT
# The keypads stand where each profile's view puts them: the script's "pad DIGITS" lines become
# taps on the digits and on OK at this profile's places.
case "$profile" in
  desktop) pad="112 224 337 535 648 760 873 168 140 423" ;;
  android) pad="106 214 321 643 750 858 965 160 133 535" ;;
esac
tour="$work/tour.txt"
awk -v pad="$pad" '
  BEGIN { split(pad, k, " ") }  # three columns, four rows (7, 4, 1, 0), the 0 key, OK
  $1 == "pad" && NF == 2 {
    n = length($2)
    for (i = 1; i <= n; i++) {
      d = substr($2, i, 1)
      if (d == "0") print "tap", k[8], k[7]
      else if (d == ".") print "tap", k[3], k[7]
      else print "tap", k[(d - 1) % 3 + 1], k[4 + 2 - int((d - 1) / 3)]
      print "wait 2"
    }
    print "tap", k[9], k[10]
    next
  }
  { print }' "$here/tour.txt" >"$tour"
start=(--headless --lang "$lang" --region "$region" "${system[@]}"
       --date "2026-03-02 09:30:00" --seed 7)
log="$out/$lang-$profile.log"
times="$out/$lang-$profile.frames.tsv"

run_app() {  # run_app [app options...]: the app on the walk's start, shooting into $shots
  "$bin" "${start[@]}" "$@" --screenshot "$shots" 2>>"$log"
}
# FORTIVO_LAYOUT_CHECK=1: the walks check every shot's frame too and print each layout finding;
# one found fails the run with status 4 once the walks are done.
layout=()
[ "${FORTIVO_LAYOUT_CHECK:-}" = 1 ] && layout=(--layout-check)
walk() {  # walk NAME [app options...]: run_app, and a stop fails the run
  local name="$1"; shift
  run_app "$@" "${layout[@]}"
  local rc=$?
  if [ "$rc" -eq 4 ] && [ "${#layout[@]}" -gt 0 ]; then layout_found=1; return; fi
  if [ "$rc" -ne 0 ]; then
    echo "FAIL: the $lang $name on $profile exited $rc"
    grep -v '^ROOM' "$log"
    exit 1
  fi
}
# Four requests for the development account's inbox, one of every kind, from two of its
# friends.
send_requests() {
  python3 "$here/../../tools/send_app_request.py" "$FORTIVO_SOCIAL_SERVER_BASE_ADDRESS" --each \
    10003 fortivo-dev-carla 10001 vuoi "$(msg vuoi)" \
    10002 fortivo-dev-bruno 10001 accettato "$(msg accettato)" \
    10002 fortivo-dev-bruno 10001 valuta "$(msg valuta)" \
    10003 fortivo-dev-carla 10001 tre "$(msg tre)"
}
msg() {  # the request's message in the walk's language
  case "$lang-$1" in
    it-vuoi) echo "Aiutami a tornare in forma, diventa il mio SocialCoach!" ;;
    es-vuoi) echo "Ayúdame a ponerme en forma, conviertete en mi Social Coach!" ;;
    *-vuoi) echo "Help me get in shape, becomes my SocialCoach!" ;;
    it-accettato) echo "Accetto con piacere di farti da SocialCoach!" ;;
    es-accettato) echo "Acepto con mucho placer ser su SocialCoach!" ;;
    *-accettato) echo "I gladly accept to be your SocialCoach!" ;;
    it-valuta) echo "Da 1 a 3 quanti punti UP dai ai miei progressi?" ;;
    es-valuta) echo "De 1 a 3 cuántos puntos UP me das por mi progreso?" ;;
    *-valuta) echo "From 1 to 3 how many points do you give my progress?" ;;
    it-tre) echo "Complimenti hai conquistato 3 punti UP, ottimo lavoro!" ;;
    es-tre) echo "Enhorabuena has ganado 3 puntos UP, gran trabajo!" ;;
    *-tre) echo "Congratulations you have gained 3 UP points, great job!" ;;
  esac
}
# Start-up on a data folder whose first start (both dialogs accepted) is behind it: offline,
# then online.
start_up_figures() {
  "$bin" "${start[@]}" --data-dir "$work/start" --script "$here/../../tools/first_start.txt" 2>>"$log" ||
    { echo "FAIL: the $lang first start for the start-up on $profile did not reach home"; exit 1; }
  local startup="$here/../../tools/start_up.py"
  python3 "$startup" --label "start-up warm offline, $lang $profile" "$bin" "$work/start" "${start[@]:1}" --offline &&
    python3 "$startup" --label "start-up warm online, $lang $profile" "$bin" "$work/start" "${start[@]:1}" || exit 1
}
if [ "$start_up" = only ]; then
  log="$out/$lang-$profile.start-up.log"
  : >"$log"
  start_local_servers "$build" "$work/servers" free >/dev/null || exit 1
  start_up_figures
  exit 0
fi
# The walk's shots, in place of an earlier walk's (a start-up alone leaves them).
rm -rf "$shots"
mkdir -p "$shots"
# The checking walk's frames: each one drawn and the tour's timed, or only those shot.
shotonly=()
[ "$draw" = all ] || shotonly=(--draw shot)
: >"$log"
if [ "$draw" = both ]; then
  # The same walk drawing every frame, beside this one, on servers of its own that answer 50 ms
  # late; its status is its walk's (4: layout findings). Compared with this one once both end.
  every_shots="$out/shots/$lang-$profile-all" every_log="$out/$lang-$profile.all.log"
  rm -rf "$every_shots" && mkdir -p "$every_shots" && : >"$every_log"
  (
    trap 'stop_local_servers' EXIT
    local_server_pids=() shots="$every_shots" log="$every_log"
    unset FORTIVO_SOCIAL_ACCOUNT FORTIVO_SOCIAL_PASSWORD
    FORTIVO_LOCAL_SERVER_DELAY_MS=50 start_local_servers "$build" "$work/servers-all" free >/dev/null || exit 1
    send_requests || exit 1
    walk "walk drawing every frame" --data-dir "$work/data-all" --script "$tour"
    [ -z "${layout_found:-}" ] || exit 4
  ) &
  beside=$!
fi
walk "offline start" --offline --data-dir "$work/offline" --script "$here/offline_start.txt" \
  ${shotonly[@]+"${shotonly[@]}"}
# The development social account, as the run command has it: the statistics show once the walk
# has given the data consent and logged in.
unset FORTIVO_SOCIAL_ACCOUNT FORTIVO_SOCIAL_PASSWORD
start_local_servers "$build" "$work/servers" free >/dev/null || exit 1
send_requests || { echo "FAIL: the requests for the $lang walk were refused"; exit 1; }
before=$(wc -l <"$log")
if [ "$draw" = all ]; then
  walk tour --data-dir "$work/data" --script "$tour" --frame-times "$times"
else
  walk tour --data-dir "$work/data" --script "$tour" --draw shot
fi
rooms="$out/$lang-$profile.rooms"
tail -n +"$((before + 1))" "$log" | grep '^ROOM' >"$rooms"
# The start-up, measured by the walks that time their frames.
[ "$draw" = all ] && [ "$start_up" = with ] && start_up_figures
"$sheet" --title "Fortivo tour: $lang, $profile" --out "$out/$lang-$profile.png" "$shots" || exit 1
again() {  # again N [app options...]: the walk once more on a fresh start, its frames in .N.frames.tsv
  # These walks only measure (the first walk checked every screen and shot): one that stops on a
  # timing-dependent expect is walked once more, and said; a second stop fails the run.
  local n="$1"; shift
  local args=(--data-dir "$work/data$n" --script "$tour"
              --frame-times "$out/$lang-$profile.$n.frames.tsv" "$@")
  local try
  for try in 1 2; do
    stop_local_servers
    rm -rf "$work/servers$n" "$work/data$n"
    start_local_servers "$build" "$work/servers$n" free >/dev/null || exit 1
    send_requests || exit 1
    if [ "$try" -eq 2 ]; then
      walk "walk $n" "${args[@]}"
    else
      run_app "${args[@]}" && return
      echo "the $lang walk $n on $profile stopped with status $?; walked again"
    fi
  done
}
table="$here/../../tools/frame_table.py"
if [ -n "${FORTIVO_FRAME_TARGET:-}" ]; then
  # Frame costs on a shared machine vary with its load: three walks on fresh starts, and each
  # figure of a screen counts at its median over them.
  again 2
  again 3
  rc=0
  python3 "$table" --label "$canvas" --target 2 5 16 --median "$times" \
    "$out/$lang-$profile.2.frames.tsv" "$out/$lang-$profile.3.frames.tsv" || rc=$?
  if [ -n "${FORTIVO_FULL_PIXELS:-}" ] && [ "$profile" = android ]; then
    shots="$out/shots/$lang-$profile-full"
    rm -rf "$shots"
    again full --full-pixels
    python3 "$table" --label "at the full 1080x2340 pixels (not gated)" \
      "$out/$lang-$profile.full.frames.tsv" | grep -E 'frames|every screen' || exit 1
  fi
  [ "$rc" -eq 0 ] || exit "$rc"
elif [ "$draw" = all ]; then
  python3 "$table" --label "$canvas" "$times" || exit 1
else
  echo "frames drawn only when shot: no frame costs"
fi
if [ "$draw" = both ]; then
  # The walk drawing every frame, its servers 50 ms late: the same screens, and each shot the
  # same to the byte, but for those that show what differs between any two runs (the process's
  # memory and timings, the servers' request ids and times).
  rc=0
  wait "$beside" || rc=$?
  beside=""
  [ "$rc" -eq 0 ] || [ "$rc" -eq 4 ] || exit 1
  [ "$rc" -ne 4 ] || layout_found=1
  grep '^ROOM' "$every_log" | diff -q "$rooms" - >/dev/null ||
    { echo "FAIL: drawing every frame, the $lang walk on $profile reached other screens"; exit 1; }
  differ=()
  for n in last $(awk '$1 == "shot" { print $2 }' "$here/tour.txt"); do
    case "$n" in DEBUG_TOTALE*|SETTING-developer|NOTIFICHE_PUSH_REMOTE_LANDING|RICHIESTE-read|RICHIESTE-scrolled) continue ;; esac
    cmp -s "$shots/$n.png" "$every_shots/$n.png" || differ+=("$n")
  done
  if [ ${#differ[@]} -gt 0 ]; then
    echo "FAIL: drawing only the shot frames, the $lang walk on $profile shot other pixels: $(printf '%s\n' "${differ[@]}" | sort -u | tr '\n' ' ')"
    exit 1
  fi
  echo "the walk drawing every frame, its servers 50 ms late, reached the same screens and shot the same pixels"
fi
[ -z "${layout_found:-}" ] || { echo "FAIL: the $lang walk on $profile has layout findings"; exit 4; }
echo "ok: $out/$lang-$profile.png"
