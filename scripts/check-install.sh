#!/usr/bin/env bash
# Checks what an install of Vesker Automation puts on a machine: the program, its desktop entry
# and its icon, nothing else; the entry valid and naming the program and the icon as installed.
# Usage: scripts/check-install.sh --build BUILD_DIR   (cmake --install into a temporary prefix)
#        scripts/check-install.sh --package FILE.deb  (its files, and Depends from its libraries)
# Exits 77 (skipped) without desktop-file-validate (desktop-file-utils), except under CI=true.
set -euo pipefail
mode=$1 subject=$2
id=VeskerAutomation
fail() { echo "check-install: $1" >&2; exit 1; }
if ! command -v desktop-file-validate >/dev/null; then
  [ "${CI:-}" = "true" ] && fail "desktop-file-validate is not installed"
  echo "check-install: skipped: desktop-file-validate is not installed"; exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case "$mode" in
  --build)
    root="" prefix=$work/prefix
    cmake --install "$subject" --prefix "$prefix"
    ;;
  --package)
    root=$work/root prefix=/usr
    dpkg-deb -I "$subject"
    dpkg-deb -c "$subject"
    outside=$(dpkg-deb -c "$subject" | awk '{print $6}' | grep -vxE '\./|\./usr/.*' || true)
    [ -z "$outside" ] || fail "the package installs outside /usr: $outside"
    depends=$(dpkg-deb -f "$subject" Depends)
    for library in libqt6core6 libqt6gui6 libqt6widgets6 libasound2 libjack; do
      grep -qE "(^|[ ,|])$library" <<<"$depends" || fail "Depends does not list $library: $depends"
    done
    for library in libqt6test6 libbenchmark; do
      if grep -q "$library" <<<"$depends"; then fail "Depends lists $library, which only tests use"; fi
    done
    dpkg-deb -x "$subject" "$root"
    ;;
  *) fail "unknown mode $mode" ;;
esac

expected=$(printf '%s\n' bin/VeskerAutomation "share/applications/$id.desktop" \
  "share/icons/hicolor/scalable/apps/$id.svg" | sort)
found=$(cd "$root$prefix" && find . ! -type d -printf '%P\n' | sort)
[ "$found" = "$expected" ] || fail "installed:
$found
expected:
$expected"

program=$root$prefix/bin/VeskerAutomation
{ [ -x "$program" ] && file -b "$program" | grep -q '^ELF'; } || fail "$program is not a program"
entry=$root$prefix/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Exec)" = "$prefix/bin/VeskerAutomation" ] || fail "the entry starts \"$(value Exec)\""
[ "$(value Icon)" = "$id" ] || fail "the entry's icon is \"$(value Icon)\", not $id"
[ "$(value StartupWMClass)" = "$id" ] || fail "the entry expects the window class \"$(value StartupWMClass)\""
for category in AudioVideo Audio Midi; do
  grep -qE "^Categories=(.*;)?$category;" "$entry" || fail "the entry is not in the category $category"
done
grep -q '<svg' "$root$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the icon is not an SVG image"
echo "check-install: the program, its desktop entry and its icon, nothing else ($mode)"
