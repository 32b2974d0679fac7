#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds QV72, then either starts
# the program (run) or runs every test (test).
set -euo pipefail

what=${1:-run}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QV72_BUILD_DIR:-$root/build}

packages=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
          qt6-base-dev qt6-serialport-dev libgl-dev fonts-dejavu-core fonts-liberation)
# The packaging checks: desktop validators, the MIME database, manual pages, the .deb, lintian.
packages+=(desktop-file-utils appstream shared-mime-info groff-base dpkg-dev lintian)
# The sanitizer build and the fuzzers.
packages+=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"

case "$what" in
  run)
    if [ -x "$build/bin/qv72" ]; then
      exec "$build/bin/qv72" "${@:2}"
    else
      exec "$build/bin/qv72-cli" info "$build/bin/default.Q72"
    fi
    ;;
  test)
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
    # Then the core, link and command line again under the address and
    # undefined-behaviour sanitizers, with the fuzzers (clang only) for a bounded
    # time each. QV72_SANITIZE_RUN=0 skips this part.
    [ "${QV72_SANITIZE_RUN:-1}" = 0 ] && exit 0
    sanitize=${QV72_SANITIZE_BUILD_DIR:-$root/build-sanitize}
    cxx=g++
    command -v clang++ >/dev/null && cxx=clang++
    CXX=$cxx cmake -S "$root" -B "$sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV72_SANITIZE=ON
    cmake --build "$sanitize"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      exec ctest --test-dir "$sanitize" --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
