#!/usr/bin/env bash
# Every program answers --help and --version on standard output and exits 0, and
# its manual page names every option and environment variable its --help names.
set -uo pipefail
bin=$1 man=$2 version=$3
scratch=$(mktemp -d "${TMPDIR:-/tmp}/qv72-help-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for program in qv72 qv72-cli qv72-sim; do
  [ -x "$bin/$program" ] || { echo "$program not built: not checked"; continue; }
  # No display, no window: the answer comes before either is needed.
  for option in --help --version; do
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$bin/$program" "$option" >"$scratch/out" 2>"$scratch/err"
    status=$?
    [ "$status" -eq 0 ] || fail "$program $option exits $status"
    [ -s "$scratch/err" ] && fail "$program $option writes to stderr: $(head -3 "$scratch/err")"
    cp "$scratch/out" "$scratch/$option"
  done
  grep -q "^Usage: $program " "$scratch/--help" || fail "$program --help: $(head -1 "$scratch/--help")"
  [ "$(cat "$scratch/--version")" = "$program $version" ] || fail "$program --version: $(cat "$scratch/--version")"

  # The page's words as a reader sees them: \- is a hyphen, font changes go.
  page=$man/$program.1
  sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page" >"$scratch/page"
  for word in $(grep -oE -- '--[a-z][a-z-]*|QV72_[A-Z_]+' "$scratch/--help" | sort -u); do
    grep -qF -- "$word" "$scratch/page" || fail "$page does not name $word of $program --help"
  done
done

[ "$failures" -eq 0 ] && echo "program help: all checks passed"
exit $((failures > 0))
