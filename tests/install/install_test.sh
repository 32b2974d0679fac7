#!/usr/bin/env bash
# Installs the build into a scratch root and checks that every file is where the
# desktop and the programs look for it, that the desktop files pass their
# validators, that the installed programs find their shipped files, and that the
# Debian package holds the same files, declares its dependencies and passes
# lintian without an error or a warning.
set -uo pipefail
build=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/qv72-install-XXXXXX")
trap 'kill "${sim:-}" 2>/dev/null; rm -rf "$scratch"' EXIT
root=$scratch/root
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR=$root cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; exit 1; }

app=org.qv72.QV72
for f in bin/qv72 bin/qv72-cli bin/qv72-sim \
         share/qv72/default.Q72 share/qv72/NewFile/QV72vhfa.Q72 share/qv72/NewFile/QV72uhfi.Q72 \
         share/applications/$app.desktop share/metainfo/$app.metainfo.xml share/mime/packages/$app.xml \
         share/icons/hicolor/scalable/apps/$app.svg share/icons/hicolor/scalable/mimetypes/application-x-qv72.svg \
         lib/udev/rules.d/60-qv72-cables.rules share/doc/qv72/copyright share/doc/qv72/changelog.gz \
         share/man/man1/qv72.1.gz share/man/man1/qv72-cli.1.gz share/man/man1/qv72-sim.1.gz; do
  [ -s "$root/usr/$f" ] || fail "not installed: /usr/$f"
done
for p in qv72 qv72-cli qv72-sim; do [ -x "$root/usr/bin/$p" ] || fail "$p is not executable"; done

# The desktop's own validators.
desktop-file-validate "$root/usr/share/applications/$app.desktop" || fail "desktop-file-validate"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" >"$scratch/as.log" 2>&1 ||
    { cat "$scratch/as.log"; fail "appstreamcli validate"; }
fi
for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
done
# Docks and task switchers tie the window to its entry by the window's class.
grep -q '^StartupWMClass=QV72$' "$root/usr/share/applications/$app.desktop" || fail "desktop file misses StartupWMClass"

# A file manager maps *.Q72 (any letter case) to the type the desktop file opens.
cp -r "$root/usr/share/mime" "$scratch/mime"
update-mime-database "$scratch/mime" >/dev/null 2>&1 || fail "update-mime-database"
grep -qx 'application/x-qv72:\*\.q72' "$scratch/mime/globs" || fail "no *.q72 glob in the MIME database"
grep -q '^MimeType=application/x-qv72;$' "$root/usr/share/applications/$app.desktop" || fail "desktop file misses the type"
# Its files show QV72's document icon, else a document's, never a program's.
grep -qx 'application/x-qv72:application-x-qv72' "$scratch/mime/icons" || fail "no icon for the type: $(cat "$scratch/mime/icons")"
grep -qx 'application/x-qv72:x-office-document' "$scratch/mime/generic-icons" || fail "generic icon: $(cat "$scratch/mime/generic-icons")"

# The cables: group dialout, and ModemManager keeps away.
rules=$root/usr/lib/udev/rules.d/60-qv72-cables.rules
for cable in UCB-31 UCB-33; do
  grep "$cable" "$rules" | grep 'GROUP="dialout"' | grep -q 'ENV{ID_MM_DEVICE_IGNORE}="1"' || fail "udev rule for $cable"
done

# The installed programs find their shipped files in /usr/share/qv72.
"$root/usr/bin/qv72-cli" info "$root/usr/share/qv72/default.Q72" >/dev/null || fail "qv72-cli info"
"$root/usr/bin/qv72-sim" >"$scratch/sim.out" 2>&1 &
sim=$!
for _ in $(seq 50); do [ -s "$scratch/sim.out" ] && break; sleep 0.1; done
grep -q '^/dev/pts/' "$scratch/sim.out" || fail "qv72-sim without --image: $(cat "$scratch/sim.out")"
kill "$sim"
home=$scratch/home
mkdir -p "$home" "$scratch/run" && chmod 700 "$scratch/run"
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$scratch/run QT_QPA_PLATFORM=offscreen \
  QV72_EXIT_AFTER_SHOW=1 timeout 60 "$root/usr/bin/qv72" || fail "qv72 did not start and end"
cmp -s "$home/.config/QV72/default.Q72" "$root/usr/share/qv72/default.Q72" ||
  fail "qv72 did not start from the installed default.Q72"
[ -s "$home/.config/QV72/QV72_Win.ini" ] || fail "qv72 kept no settings in ~/.config/QV72"

# The Debian package: the same files, and the libraries, fonts and plugins it needs.
if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  cpack --config "$build/CPackConfig.cmake" -B "$scratch/pkg" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack"; }
  deb=$(ls "$scratch"/pkg/*.deb 2>/dev/null | head -1)
  if [ -n "$deb" ]; then
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort >"$scratch/deb.files"
    (cd "$root" && find . ! -type d | sed 's|^\./|/|' | sort) >"$scratch/installed.files"
    diff "$scratch/installed.files" "$scratch/deb.files" || fail "the package's files differ from the install"
    depends=$(dpkg-deb -f "$deb" Depends)
    for d in libqt6widgets6 libqt6serialport6 libqt6printsupport6 fonts-liberation qt6-qpa-plugins; do
      [[ $depends == *"$d"* ]] || fail "Depends lacks $d: $depends"
    done
    # A second start hands its file over without Qt's network library.
    [[ $depends != *libqt6network6* ]] || fail "Depends names libqt6network6: $depends"
    [ "$(dpkg-deb -f "$deb" Package)" = qv72 ] || fail "package name"
    # Debian's own check: no error, no warning, and every hardening feature in
    # the programs (its hardening findings are only informational).
    if command -v lintian >/dev/null; then
      lintian --display-info --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 ||
        { cat "$scratch/lintian.log"; fail "lintian"; }
      if grep -q 'hardening-' "$scratch/lintian.log"; then
        grep 'hardening-' "$scratch/lintian.log"
        fail "lintian: hardening missing"
      fi
    else
      fail "lintian is not installed (scripts/setup.sh installs it)"
    fi
  else
    fail "cpack made no .deb"
  fi
else
  echo "dpkg-deb or dpkg-shlibdeps missing: package not checked"
fi

[ "$failures" -eq 0 ] && echo "install layout: all checks passed"
exit $((failures > 0))
