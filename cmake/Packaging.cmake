# What `cmake --install` lays out and what `cpack` packs: the game, its content, its desktop entry
# and icons, its licence. The executable goes to games/, where Debian keeps games; it finds its
# content at ../share/kurokumo/content beside that folder (src/app/ContentSetup.cpp).
include(GNUInstallDirs)

install(TARGETS kurokumo RUNTIME DESTINATION games)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kurokumo/content)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kurokumo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 64x64 256x256)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${size}/kurokumo.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()

# Debian keeps a package's licence and changelog in /usr/share/doc/<package>, the changelog and
# manual page compressed without time stamps.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/kurokumo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${doc_dir})
foreach(page changelog kurokumo.6)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${page}.in ${CMAKE_BINARY_DIR}/packaging/${page} @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${page}.gz
    COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/packaging/${page} > ${CMAKE_BINARY_DIR}/packaging/${page}.gz
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/${page})
  list(APPEND compressed_pages ${CMAKE_BINARY_DIR}/packaging/${page}.gz)
endforeach()
add_custom_target(packaging_pages ALL DEPENDS ${compressed_pages})
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${doc_dir})
install(FILES ${CMAKE_BINARY_DIR}/packaging/kurokumo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kurokumo)
set(CPACK_PACKAGE_VENDOR "The Kurokumo developers")
set(CPACK_PACKAGE_CONTACT "The Kurokumo developers <developers@kurokumo.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "third-person ninja action game")
# The summary is the description's first line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Steer a ninja through eight levels: walk, sprint and sneak, jump and roll,
climb walls, edges and overhangs, balance on beams, swim and dive, and fight
enemy ninjas with fists, kicks, shuriken and a sword.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the executable links (SDL2, epoxy, Bullet, the C++ runtime) are read off it
# by dpkg-shlibdeps; the font it opens by path is not a link, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1-mesa-dri | libgl1")
include(CPack)
