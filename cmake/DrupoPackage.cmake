# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# `make package`: a Debian package of what the install rules put under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME drupo)
set(CPACK_PACKAGE_VENDOR "The Drupo developers")
set(CPACK_PACKAGE_CONTACT "The Drupo developers <drupo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile puzzle: clear a board by removing groups of one colour")
set(CPACK_PACKAGE_DESCRIPTION "\
A board of 18 by 12 tiles in four, five or six colours is dealt at random.
Playing a tile that touches others of its colour removes the whole group,
the tiles above fall and empty columns close up. Quick moves, large groups
and few tiles left score, up to 19 moves can be taken back, and each level
keeps a gallery of its 15 best games.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its window-system plugins at run time, so no library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# Without the first, a Wayland desktop runs the game through XWayland; without
# the second, Qt's standard buttons (OK, Cancel) stay English in a translated game.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# Folders get the same modes whatever the packager's umask; CPack takes the
# files' times from SOURCE_DATE_EPOCH when it is set.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
