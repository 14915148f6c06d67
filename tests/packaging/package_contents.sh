#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Builds the Debian package from the build folder and checks what it holds,
# what it depends on and recommends, that its program is stripped, and that
# lintian finds no error in it.
set -euo pipefail
usage="usage: package_contents.sh BUILD_DIR APP_ID VERSION"
BUILD=${1:?$usage}
APP_ID=${2:?$usage}
VERSION=${3:?$usage}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK" > "$WORK/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$WORK/cpack.log")"
debs=("$WORK"/drupo_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "no single package in $(ls "$WORK")"
deb=${debs[0]}

dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' > "$WORK/contents"
lib=$(grep -m1 '/drupo_sound\.so$' "$WORK/contents" || true)
[ -n "$lib" ] || fail "no sound module"
wanted=(
  /usr/games/drupo
  /usr/share/drupo/azul1.bmp /usr/share/drupo/prata1.bmp /usr/share/drupo/acerto.wav
  /usr/share/drupo/backdrop.bmp /usr/share/drupo/drupo.png
  "/usr/share/applications/$APP_ID.desktop"
  "/usr/share/metainfo/$APP_ID.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$APP_ID.svg"
  /usr/share/man/man6/drupo.6.gz
  /usr/share/doc/drupo/copyright
)
for size in 16 22 24 32 48 64 128 256; do
  wanted+=("/usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png")
done
for path in "${wanted[@]}"; do
  grep -qx -- "$path" "$WORK/contents" || fail "$path is not in the package"
done
# Every picture and sound of the game, nothing of the build or the tests.
for asset in "$BUILD"/*.bmp "$BUILD"/*.wav; do
  grep -qx "/usr/share/drupo/${asset##*/}" "$WORK/contents" || fail "${asset##*/} is not in the package"
done
# Every catalogue of the game's languages.
for catalogue in "$BUILD"/translations/drupo_*.qm; do
  grep -qx "/usr/share/drupo/translations/${catalogue##*/}" "$WORK/contents" ||
    fail "${catalogue##*/} is not in the package"
done
grep -E 'test_|bench|CMake|\.a$' "$WORK/contents" && fail "build leftovers in the package"

# The sound module's libraries count too: Qt Multimedia is only linked there.
depends=$(dpkg-deb --field "$deb" Depends)
for dep in libqt6widgets6 libqt6multimedia6 libc6 qt6-qpa-plugins; do
  grep -q "\b$dep\b" <<< "$depends" || fail "Depends lacks $dep: $depends"
done
recommends=$(dpkg-deb --field "$deb" Recommends)
for recommended in qt6-wayland qt6-translations-l10n; do
  grep -q "\b$recommended\b" <<< "$recommends" || fail "the package does not recommend $recommended"
done
[ "$(dpkg-deb --field "$deb" Version)" = "$VERSION" ] || fail "the package's version is not $VERSION"

mkdir "$WORK/root"
dpkg-deb --extract "$deb" "$WORK/root"
for elf in "$WORK/root/usr/games/drupo" "$WORK/root$lib"; do
  file -b "$elf" | grep -q ', stripped' || fail "${elf#"$WORK/root"} is not stripped: $(file -b "$elf")"
done

# Errors fail; warnings and the rest are shown for the record.
lintian --fail-on error --display-info "$deb" | tee "$WORK/lintian.log" ||
  fail "lintian reports errors"
echo "1 passed, 0 failed"
