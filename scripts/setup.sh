#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds QV72, then either starts
# the program (run) or runs every test (test).
set -euo pipefail

what=${1:-run}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QV72_BUILD_DIR:-$root/build}

packages=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
          qt6-base-dev qt6-serialport-dev libgl-dev fonts-dejavu-core fonts-liberation)
# The packaging checks: desktop validators, the MIME database, manual pages, the .deb.
packages+=(desktop-file-utils appstream shared-mime-info groff-base dpkg-dev)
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
    exec ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
