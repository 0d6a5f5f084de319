#!/usr/bin/env bash
# Builds and runs Fortivo: `./fortivo.sh run [app options]`, `./fortivo.sh test`, `./fortivo.sh bench`,
# `./fortivo.sh frames [app options] [SCRIPT...]` (per-screen frame costs of headless scripts,
# those of bench/scripts when none is named).
set -euo pipefail
cd "$(dirname "$0")"
what="${1:-run}"
shift || true

bash tools/setup.sh

build() {  # build DIR [cmake options...]
  local dir="$1"; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" ${targets:+--target $targets}
}

# The optimised build the benchmarks and frame costs are measured on.
release() { targets="$*" build build-release -DCMAKE_BUILD_TYPE=Release; }

jobs=$(nproc 2>/dev/null || echo 4)

case "$what" in
  run)
    build build
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]]; then
      echo "No display here. Run headless instead, for example:"
      echo "  build/src/fortivo --headless --frames 90 --screenshot /tmp/fortivo-shots"
      exit 0
    fi
    exec build/src/fortivo "$@"
    ;;
  test)
    build build
    (cd build && ctest --output-on-failure -j "$jobs")
    release fortivo_bench fortivo
    if [ -n "${CI:-}" ]; then
      build build-sanitize -DFORTIVO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
      (cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --output-on-failure -j "$jobs")
    fi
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
      build-release/src/fortivo --headless --data-dir "$tmp/data-$name" ${app[@]+"${app[@]}"} \
        --script "$s" --frame-times "$tmp/$name.tsv" 2>/dev/null
      tables+=("$tmp/$name.tsv")
    done
    python3 tools/frame_table.py "${tables[@]}"
    ;;
  *)
    echo "usage: ./fortivo.sh run|test|bench|frames [options]" >&2
    exit 2
    ;;
esac
