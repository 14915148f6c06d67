# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Sourced first by the scripts that make file faults with mounts: re-runs the
# script inside a mount namespace of its own, so that its read-only binds and
# small filesystems bind root too and vanish with it. Exits with SKIP_CODE
# where the machine refuses that.
SKIP_CODE=77

if [ "${DRUPO_PRIVATE_MOUNTS:-}" != 1 ]; then
  export DRUPO_PRIVATE_MOUNTS=1
  if unshare --mount --propagation private true 2>/dev/null; then
    exec unshare --mount --propagation private bash "$0" "$@"
  fi
  # Without root, a user namespace of our own may still allow mounts.
  if unshare --user --map-root-user --mount --propagation private true 2>/dev/null; then
    exec unshare --user --map-root-user --mount --propagation private bash "$0" "$@"
  fi
  echo "SKIP: this machine refuses a private mount namespace (unshare --mount)," \
    "so the file faults cannot be made" >&2
  exit "$SKIP_CODE"
fi

MOUNTED=()

unmount_all() {
  local i
  for ((i = ${#MOUNTED[@]} - 1; i >= 0; i--)); do
    umount "${MOUNTED[i]}" 2>/dev/null || umount -l "${MOUNTED[i]}" 2>/dev/null || true
  done
  MOUNTED=()
}

# Makes a folder read-only in place, for root as well.
bind_read_only() {
  local dir=$1
  mount --bind "$dir" "$dir" || return 1
  MOUNTED+=("$dir")
  mount -o remount,bind,ro "$dir" || return 1
}

# Mounts an empty tmpfs of the given size (mount's size= syntax) on a folder.
mount_tmpfs() {
  local dir=$1 size=$2
  mount -t tmpfs -o "size=$size,mode=755" drupo-test "$dir" || return 1
  MOUNTED+=("$dir")
}

skip() {
  echo "SKIP: $*" >&2
  exit "$SKIP_CODE"
}
