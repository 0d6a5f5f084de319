#!/usr/bin/env bash
# Builds and runs Fortivo: `./fortivo.sh run [app options]` (the app beside its local servers), `./fortivo.sh test`, `./fortivo.sh bench`,
# `./fortivo.sh frames [app options] [SCRIPT...]` (per-screen frame costs of headless scripts,
# those of bench/scripts when none is named).
# `./fortivo.sh fuzz [SECONDS]`.
set -euo pipefail
cd "$(dirname "$0")"
what="${1:-run}"
shift || true

bash tools/setup.sh

# Every core unless FORTIVO_JOBS says otherwise.
jobs=${FORTIVO_JOBS:-$(nproc 2>/dev/null || echo 4)}

build() {  # build DIR [cmake options...]
  local dir="$1"; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$jobs" ${targets:+--target $targets}
}

# The optimised build the benchmarks and frame costs are measured on.
release() { targets="$*" build build-release -DCMAKE_BUILD_TYPE=Release; }

# The fuzz targets, built by clang.
fuzz_build() {
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DFORTIVO_FUZZ=ON >/dev/null
  cmake --build build-fuzz --parallel "$jobs" --target fortivo_fuzz
}

# Runs every fuzz target for SECONDS at once, side by side; a crash fails and names the
# input to add to tests/fuzz/corpus/<target>/ as a regression case.
fuzz_run() {
  local seconds="$1" failed=0 bin name
  local -a pids=() names=()
  mkdir -p build-fuzz/crashes
  for bin in build-fuzz/tests/fuzz/*_fuzz; do
    name=$(basename "$bin")
    mkdir -p "build-fuzz/corpus/$name"
    "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/crashes/$name-" "build-fuzz/corpus/$name" \
      "tests/fuzz/corpus/$name" >"build-fuzz/$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
  done
  for i in "${!pids[@]}"; do
    name="${names[$i]}"
    if wait "${pids[$i]}"; then
      echo "fuzz $name: $(grep -E '^stat::number_of_executed_units' "build-fuzz/$name.log" | awk '{print $2}') runs," \
        "$(grep -oE 'cov: [0-9]+' "build-fuzz/$name.log" | tail -1)"
    else
      failed=1
      tail -n 40 "build-fuzz/$name.log"
      echo "FUZZ FAILURE in $name; add the input named above to tests/fuzz/corpus/$name/" >&2
    fi
  done
  return "$failed"
}

case "$what" in
  run)
    build build
    exec tools/run_system.sh build "$@"
    ;;
  test)
    if [ -z "${CI:-}" ]; then
      build build
      (cd build && ctest --output-on-failure -j "$jobs")
      exit 0
    fi
    # Every target, as a packager builds them: a release build of anything must build. Its
    # tests are the plain run's, but for the tour walks that the measured walks below repeat on
    # this tree (the English phone walk stays: it checks that drawing only shot frames shoots
    # what drawing every frame does).
    release
    (cd build-release && ctest --output-on-failure -j "$jobs" -E '^Tour\.(it|es)\.|^Tour\.en\.desktop$')
    # The tour on the optimised build, one language on one profile a walk, up to three walks at
    # a time, one for every five jobs (a walk's frame costs are its frame thread's CPU, and a walk
    # with its servers keeps a few cores busy), each with its own servers and each screen's frame
    # costs: a screen over the frame target (a figure's median over three walks, of every frame)
    # fails the run once every walk has shown its table and its start-up (FORTIVO_FRAME_GATE=0
    # only reports it).
    # The English phone walk, which walks once more at the full pixels, starts first.
    walks=(en-android en-desktop it-desktop it-android es-desktop es-android)
    mkdir -p build-release/tour
    tour_walk() {  # tour_walk LANG-PROFILE: its output in build-release/tour/LANG-PROFILE.out
      local lang="${1%-*}" profile="${1#*-}" full= rc=0
      # One phone walk is measured at the display's full pixel count too.
      [ "$1" = en-android ] && full=1
      FORTIVO_FRAME_TARGET=1 FORTIVO_FULL_PIXELS=$full FORTIVO_TOUR_START_UP=skip tests/tour/run_tour.sh build-release \
        "$lang" "$profile" build-release/tour >"build-release/tour/$1.out" 2>&1 || rc=$?
      echo "$rc" >"build-release/tour/$1.rc"
    }
    side=$((jobs / 5))
    [ "$side" -ge 1 ] || side=1
    [ "$side" -le 3 ] || side=3
    running=0
    for w in "${walks[@]}"; do
      if [ "$running" -ge "$side" ]; then wait -n; running=$((running - 1)); fi
      tour_walk "$w" &
      running=$((running + 1))
    done
    wait
    missed=() failed=0
    for w in "${walks[@]}"; do
      cat "build-release/tour/$w.out"
      rc=$(cat "build-release/tour/$w.rc")
      # Any failure but a missed frame target fails the run.
      [ "$rc" -eq 0 ] || [ "$rc" -eq 3 ] || failed=1
      [ "$rc" -ne 3 ] || missed+=("${w/-/ }")
    done
    [ "$failed" -eq 0 ] || exit 1
    # Each walk's start-up, one at a time on the quiet machine.
    for w in "${walks[@]}"; do
      FORTIVO_TOUR_START_UP=only tests/tour/run_tour.sh build-release "${w%-*}" "${w#*-}" build-release/tour || exit 1
    done
    # The window's frame of home beside the headless one (a table each; not gated).
    tools/window_frames.sh build-release bench/scripts/home.txt || exit 1
    if [ ${#missed[@]} -gt 0 ]; then
      for m in "${missed[@]}"; do echo "FRAME TARGET MISSED on the $m walk (table above)"; done
      [ "${FORTIVO_FRAME_GATE:-1}" = 0 ] || exit 1
    fi
    # The checked tree: every test under AddressSanitizer and UndefinedBehaviorSanitizer (the
    # tour walks drawing every frame). Built by clang, it is the fuzz tree too: every library
    # instrumented for libFuzzer, and each fuzz target run after the tests.
    tree=build-fuzz checked=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DFORTIVO_FUZZ=ON)
    if ! command -v clang++ >/dev/null; then
      echo "clang++ not found: the checked tree is built by gcc, without the fuzz targets" >&2
      tree=build-sanitize checked=(-DFORTIVO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
    fi
    build "$tree" "${checked[@]}"
    (cd "$tree" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --output-on-failure -j "$jobs")
    [ "$tree" = build-sanitize ] || fuzz_run "${FORTIVO_FUZZ_SECONDS:-60}"
    ;;
  fuzz)
    fuzz_build
    (cd build-fuzz && ctest --output-on-failure -R '^Fuzz\.')
    fuzz_run "${1:-60}"
    ;;
  bench)
    release fortivo_bench
    exec build-release/bench/fortivo_bench "$@"
    ;;
  frames)
    release fortivo
    scripts=(); app=()
    for a in "$@"; do
      if [ -f "$a" ]; then scripts+=("$a"); else app+=("$a"); fi
    done
    [ ${#scripts[@]} -eq 0 ] && scripts=(bench/scripts/*.txt)
    tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
    tables=()
    for s in "${scripts[@]}"; do
      name=$(basename "$s" .txt)
      # The app's log stays out of the table; a script that stops early says so.
      status=0
      build-release/src/fortivo --headless --data-dir "$tmp/data-$name" ${app[@]+"${app[@]}"} \
        --script "$s" --frame-times "$tmp/$name.tsv" 2>"$tmp/$name.log" || status=$?
      if [ "$status" -ne 0 ]; then
        echo "$s: the app stopped with status $status: $(tail -1 "$tmp/$name.log")" >&2
      fi
      [ -s "$tmp/$name.tsv" ] && tables+=("$tmp/$name.tsv")
    done
    [ ${#tables[@]} -gt 0 ] && python3 tools/frame_table.py "${tables[@]}"
    ;;
  *)
    echo "usage: ./fortivo.sh run|test|bench|frames|fuzz [options]" >&2
    exit 2
    ;;
esac
