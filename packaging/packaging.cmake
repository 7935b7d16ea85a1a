# Installing the game (`cmake --install`) and its Debian package (`cpack -G DEB`). The installed layout is
#   <prefix>/bin/sniper                                        the program
#   <prefix>/share/sniper/content/                             scenes, prefabs, settings and level runs
#   <prefix>/share/applications/sniper.desktop                 the launcher entry
#   <prefix>/share/icons/hicolor/256x256/apps/sniper.png       its icon, painted at build time
# The program finds its content from its own location (bin/../share/sniper/content) before the source tree.
include(GNUInstallDirs)

add_executable(sniper-icon ${PROJECT_SOURCE_DIR}/src/icon_main.cpp)
target_link_libraries(sniper-icon PRIVATE sniper_warnings)
sniper_link(sniper-icon PRIVATE sniper_game)

set(SNIPER_ICON_PNG ${PROJECT_BINARY_DIR}/sniper.png)
add_custom_command(OUTPUT ${SNIPER_ICON_PNG}
                   COMMAND sniper-icon ${SNIPER_ICON_PNG}
                   DEPENDS sniper-icon
                   COMMENT "Painting the program's icon")
add_custom_target(sniper_icon ALL DEPENDS ${SNIPER_ICON_PNG})

install(TARGETS sniper RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/sniper/content)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/sniper.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SNIPER_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_PACKAGE_NAME sniper)
set(CPACK_PACKAGE_VENDOR "Sniper developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Single-player 3D sniper game")
set(CPACK_PACKAGE_DESCRIPTION
    "Look over a city through a rifle, zoom the scope and take the marked targets before they escape or kill \
someone, then watch the decisive bullet fly in slow motion. Twenty campaign levels, six missions and a rifle shop.")
set(CPACK_PACKAGE_CONTACT "Sniper developers <sniper@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries come from the program itself (dpkg-shlibdeps); the font it draws its text with does not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
