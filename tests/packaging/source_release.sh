#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# The source release as a distribution gets it: `make dist` of the last commit,
# unpacked twice at different paths. One copy configures without the tests,
# where nothing but Qt is looked for, then builds and installs with no
# network. Both copies then run `make package` with different umasks, time
# zones and locales: the two packages are the same to the byte, their program
# and module are hardened, and lintian finds nothing to say at --pedantic.
set -euo pipefail
usage="usage: source_release.sh SOURCE_DIR VERSION"
SRC=${1:?$usage}
VERSION=${2:?$usage}
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

git -C "$SRC" rev-parse --git-dir > /dev/null 2>&1 || skip "$SRC is not a git checkout"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
log="$WORK/log"
run_logged() { "$@" > "$log" 2>&1 || fail "$*: $(tail -n 40 "$log")"; }

# Without a network where this machine lets a process have none of its own.
offline=()
for try in "unshare -n" "unshare -rn"; do
  if $try true 2> /dev/null; then
    read -ra offline <<< "$try"
    break
  fi
done
[ ${#offline[@]} -gt 0 ] || echo "note: building with the network, as no private one could be made"

tarball="$WORK/drupo-$VERSION.tar.xz"
run_logged make -s -C "$SRC" dist DIST="$tarball"
for copy in one two; do
  mkdir "$WORK/$copy"
  tar -xJf "$tarball" -C "$WORK/$copy"
done
ONE="$WORK/one/drupo-$VERSION"
TWO="$WORK/two/drupo-$VERSION"
[ -f "$ONE/LICENSE" ] && [ -f "$ONE/Makefile" ] || fail "the release lacks LICENSE or the Makefile"
[ ! -e "$ONE/build" ] || fail "the release holds a build folder"

# A build without the tests and with Qt's two development packages alone:
# asking for GoogleTest or Benchmark fails it, and Qt's translation tools are
# hidden from it (the game is then English alone).
cd "$ONE"
run_logged "${offline[@]}" cmake -S . -B qt-only -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6LinguistTools=ON
grep -q '^Qt6Test_DIR:PATH=/' qt-only/CMakeCache.txt && fail "the build without tests looked for Qt Test"
run_logged "${offline[@]}" cmake --build qt-only -j2
built=$(find qt-only -type f -executable \( -name 'test_*' -o -name 'bench_*' \) | head -n1)
[ -z "$built" ] || fail "the build without tests built $built"
run_logged env DESTDIR="$WORK/stage" "${offline[@]}" cmake --install qt-only --prefix /usr
for path in usr/games/drupo usr/lib/games/drupo/drupo_sound.so usr/share/drupo/azul1.bmp; do
  [ -f "$WORK/stage/$path" ] || fail "/$path is not installed"
done

export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(git -C "$SRC" log -1 --format=%ct)
(cd "$ONE" && umask 022 && TZ=UTC LC_ALL=C.UTF-8 run_logged "${offline[@]}" make package JOBS=2)
(cd "$TWO" && umask 002 && TZ=Asia/Tokyo LC_ALL=C run_logged "${offline[@]}" make package JOBS=2)
debs=("$ONE"/build-package/drupo_"$VERSION"_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "make package wrote no drupo_${VERSION}_*.deb"
other="$TWO/build-package/${deb##*/}"
if ! cmp -s "$deb" "$other"; then
  diff <(dpkg-deb --contents "$deb") <(dpkg-deb --contents "$other") >&2 || true
  diff <(dpkg-deb --info "$deb" md5sums) <(dpkg-deb --info "$other" md5sums) >&2 || true
  fail "two builds of the same sources gave different packages"
fi

# The checks Debian makes of a package's hardening. Control flow protection
# is left out: Debian 12 builds with none (its C start files carry no marks).
# Branch protection is arm64's alone, but Debian 13's tool asks it everywhere.
unchecked=(--nocfprotection)
if [ "$(dpkg --print-architecture)" != arm64 ] && grep -q nobranchprotection <<< "$(hardening-check --help 2>&1)"; then
  unchecked+=(--nobranchprotection)
fi
mkdir "$WORK/root"
dpkg-deb --extract "$deb" "$WORK/root"
hardening-check "${unchecked[@]}" --quiet "$WORK/root/usr/games/drupo" \
  "$WORK/root/usr/lib/games/drupo/drupo_sound.so" || fail "the program or module is not hardened"

# Newer appstreamcli fails the metainfo for want of a homepage, which the game
# has not; the metainfo_valid test checks the file for all else. An older
# lintian has no such tag, and would refuse to be told of it.
waived=()
if lintian-explain-tags appstream-metadata-validation-failed > /dev/null 2>&1; then
  waived=(--suppress-tags appstream-metadata-validation-failed)
fi
lintian --pedantic --display-info "${waived[@]}" "$deb" > "$WORK/lintian.log" 2>&1 || true
cat "$WORK/lintian.log"
grep -E '^[EWP]: ' "$WORK/lintian.log" && fail "lintian reports the tags above"
grep -E 'hardening' "$WORK/lintian.log" && fail "lintian reports a hardening tag"
echo "1 passed, 0 failed"
