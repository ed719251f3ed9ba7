# The Debian package: `cpack -G DEB` in the build folder makes
# varnaplex_<version>_<arch>.deb from what `cmake --install` puts under /usr.
set(VARNAPLEX_PACKAGE_MAINTAINER "Varnaplex <info@varnaplex.de>"
    CACHE STRING "Maintainer of the Debian package: name <address>")
set(VARNAPLEX_HOMEPAGE "https://www.varnaplex.de/")

# Debian's copyright file and, for a package without a Debian revision,
# changelog.gz in the package's documentation folder.
set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/varnaplex)
configure_file(${PROJECT_SOURCE_DIR}/resources/packaging/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
vx_gzip_file(${PROJECT_BINARY_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_target(varnaplex_package_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${package_doc_dir})

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "varnaplex")
set(CPACK_PACKAGE_VENDOR "Varnaplex")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${VARNAPLEX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VARNAPLEX_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
# The first line of the Debian description; the rest, English then German,
# comes from its own file.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "KENO lottery companion (KENO-Auswertung)")
file(READ ${PROJECT_SOURCE_DIR}/resources/packaging/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the programs link come from dpkg-shlibdeps; what Qt loads
# only at run time is named here: the SVG icon engine (the program's
# pictures), Qt's German translations (file and print dialogs), the X11
# platform plugin (in libqt6gui6) and the web engine's helper process.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-translations-l10n, libqt6gui6, libqt6webenginecore6-bin")
# Native windows on Wayland; without it Qt draws through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
