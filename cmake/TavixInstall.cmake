# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it.
#   bin/tavix                                  the program
#   share/tavix/                               the shipped files (data/), read-only; the program finds them
#                                              as ../share/tavix from its own folder; with them the new-project
#                                              template the build made from the schema steps (tools/schema)
#   share/applications/tavix.desktop           the menu entry
#   share/icons/hicolor/<size>/apps/tavix.*    the icon in the sizes desktops ask for
# The user's files are never installed: the program makes them in the user's data folder on first start.
# The PNG icons are packaging/icons/tavix.svg rendered once per size (rsvg-convert -w N -h N, package
# librsvg2-bin) and kept in the tree, so that the build needs no renderer.

install(TARGETS tavix RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION share/tavix)
install(FILES ${TAVIX_PROJECT_TEMPLATE} DESTINATION share/tavix/Database)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tavix.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/tavix.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/tavix-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME tavix.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tavix developers")
set(CPACK_PACKAGE_CONTACT "Tavix developers <tavix@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configuration tool of a building-automation bus")
set(CPACK_PACKAGE_DESCRIPTION
    "Finds the devices on a building-automation bus (UDP port 6000 or a serial line), gives them addresses,\
 reads, edits and writes their settings, and keeps a project database per user.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# The libraries the program links (Qt 6 base, serial port, the C++ runtime) are added when the package is made
# (cmake/TavixPackageDepends.cmake); what it only loads at run time is named here: the SQLite driver, the window
# system plugins, Qt's own Chinese texts (its dialogs in the Chinese program) and the fonts that show Chinese (Noto
# CJK) and English (DejaVu) texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite (>= 6.4), qt6-qpa-plugins (>= 6.4), qt6-translations-l10n, fonts-noto-cjk, fonts-dejavu-core")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/TavixPackageDepends.cmake)
set(CPACK_TAVIX_PROGRAM ${TAVIX_PROGRAM_DIR}/tavix)
set(CPACK_TAVIX_DEPENDS_WORK ${CMAKE_BINARY_DIR}/package-depends)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
