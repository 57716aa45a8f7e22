# Installed like a desktop game: the launcher on the PATH, the program file
# beside the game's libraries where only the launcher looks, the demo game's
# data, the menu entry, icons, AppStream metadata, licences; and a Debian
# package of all of it (scripts/package.sh).
include(GNUInstallDirs)
# Installing and packaging take what is built; they do not build everything
# (tests and benchmarks included) first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(KEL_APP_ID "org.example.kelvarra")
set(KEL_INSTALL_PROGRAMDIR "lib/kelvarra" CACHE STRING "Folder of the program file, below the prefix")
set(KEL_INSTALL_GAMEDIR "${CMAKE_INSTALL_DATADIR}/kelvarra/game" CACHE STRING "Folder of the demo game, below the prefix")
set(KEL_INSTALL_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/kelvarra")

# The launcher finds the program and the game relative to its own folder.
file(RELATIVE_PATH KEL_BIN_TO_PROGRAM /p/${CMAKE_INSTALL_BINDIR} /p/${KEL_INSTALL_PROGRAMDIR})
file(RELATIVE_PATH KEL_BIN_TO_GAME /p/${CMAKE_INSTALL_BINDIR} /p/${KEL_INSTALL_GAMEDIR})
add_executable(kel_launcher ${CMAKE_SOURCE_DIR}/src/launcher/main.cpp)
target_link_libraries(kel_launcher PRIVATE kel_core)
target_compile_definitions(kel_launcher PRIVATE
  KEL_VERSION="${PROJECT_VERSION}" KEL_BIN_TO_PROGRAM="${KEL_BIN_TO_PROGRAM}" KEL_BIN_TO_GAME="${KEL_BIN_TO_GAME}")
# Its own folder in the build: "kelvarra" and "Kelvarra" are one name where case is not told apart.
set_target_properties(kel_launcher PROPERTIES OUTPUT_NAME kelvarra
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)

# The demo game as installed: built from content/ into a folder of its own. The
# staged build/game is played in (settings and save change there), so it is
# not the one shipped.
set(KEL_DIST_GAME_DIR ${CMAKE_BINARY_DIR}/dist/game)
file(GLOB_RECURSE KEL_DIST_CONTENT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/game.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KEL_DIST_GAME_DIR}
  COMMAND kelstory build ${CMAKE_SOURCE_DIR}/content ${KEL_DIST_GAME_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/dist/game.stamp
  DEPENDS kelstory ${KEL_DIST_CONTENT}
  COMMENT "Building the demo game to install in ${KEL_DIST_GAME_DIR}"
  VERBATIM)
# Checking builds (sanitizers, fuzzing) are not installed: they leave it out of the default target.
set(KEL_DIST_ALL ALL)
if(KEL_SANITIZE OR KEL_FUZZ)
  set(KEL_DIST_ALL)
endif()
add_custom_target(dist_game ${KEL_DIST_ALL} DEPENDS ${CMAKE_BINARY_DIR}/dist/game.stamp)

install(TARGETS Kelvarra RUNTIME DESTINATION ${KEL_INSTALL_PROGRAMDIR})
install(TARGETS kel_launcher RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS kelstory RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${KEL_DIST_GAME_DIR}/ DESTINATION ${KEL_INSTALL_GAMEDIR}
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${CMAKE_SOURCE_DIR}/docs/authoring.md DESTINATION ${KEL_INSTALL_DOCDIR} OPTIONAL)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/LICENSE-content
  DESTINATION ${KEL_INSTALL_DOCDIR})

# Menu entry, icons, AppStream metadata.
configure_file(${CMAKE_SOURCE_DIR}/dist/kelvarra.desktop.in ${CMAKE_BINARY_DIR}/dist/${KEL_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/kelvarra.metainfo.xml.in ${CMAKE_BINARY_DIR}/dist/${KEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${KEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${KEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/kelvarra-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${KEL_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/kelvarra.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${KEL_APP_ID}.svg)

# The Debian package. Library dependencies come from dpkg-shlibdeps over what
# the build links; the audio library is loaded at run time, and the soundfont
# and the fonts are data read at run time, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvarra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Kelvarra developers")
set(CPACK_PACKAGE_CONTACT "${KEL_CONTACT_MAIL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "night quest game of pictures and text")
set(CPACK_PACKAGE_DESCRIPTION "A haunted village, a cursed castle and a hero who sets out at night to end
the curse. Each scene is a picture, a narrative and up to three actions;
five items can be found and used; one game is saved. Russian interface.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KEL_WEB_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl2-mixer-2.0-0 (>= 2.6.0), timgm6mb-soundfont | fluid-soundfont-gm | musescore-general-soundfont, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright DESTINATION ${KEL_INSTALL_DOCDIR})
include(CPack)
