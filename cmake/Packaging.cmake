# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (scripts/package): what `cmake --install` puts in place,
# under /usr. dpkg-shlibdeps names the libraries' packages as dependencies,
# so that `apt install ./corvane_*.deb` brings Qt along.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvane)
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Corvane maintainers <maintainers@corvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "back up the songs of BOSS BR-series multitrack recorders")
set(CPACK_PACKAGE_DESCRIPTION
    "Corvane lists the songs on the memory card of a BOSS BR-series digital\n"
    "multitrack recorder (BR-532, BR-864, BR-900, BR-600, Micro BR, BR-800,\n"
    "BR-80) beside a library of song backups on the computer, and copies a song\n"
    "either way: Copy to PC backs a song up, Copy to BR restores a backup into\n"
    "the next free song slot on the card. Every copy is flushed to the medium\n"
    "and checked against the original before it is reported as done.")
string(CONCAT CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Install steps then see the package's own prefix (/usr), not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Japanese glyphs; Qt's own texts translated; rclone for a second place on a remote
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n, rclone")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CORVANE_WEB_ADDRESS}")
# Only what cmake --install puts in place: not the tests' helpers.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
