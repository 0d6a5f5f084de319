#!/usr/bin/env bash
# Builds and runs Fortivo: `./fortivo.sh run [app options]`, `./fortivo.sh test`, `./fortivo.sh bench`.
set -euo pipefail
cd "$(dirname "$0")"
what="${1:-run}"
shift || true

bash tools/setup.sh

build() {  # build DIR [cmake options...]
  local dir="$1"; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
}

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
    if [ -n "${CI:-}" ]; then
      build build-sanitize -DFORTIVO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
      (cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --output-on-failure -j "$jobs")
    fi
    ;;
  bench)
    build build-release -DCMAKE_BUILD_TYPE=Release
    exec build-release/bench/fortivo_bench "$@"
    ;;
  *)
    echo "usage: ./fortivo.sh run|test|bench [options]" >&2
    exit 2
    ;;
esac
