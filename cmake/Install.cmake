# Installed like a desktop game: the launcher in the games folder, the story
# tool on the PATH, the program file beside the game's libraries where only the
# launcher looks, the demo game's data, the menu entry, icons, AppStream
# metadata, manual pages, licences; and a Debian package of all of it
# (scripts/package.sh).
include(GNUInstallDirs)
# Installing and packaging take what is built; they do not build everything
# (tests and benchmarks included) first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(KEL_APP_ID "org.example.kelvarra")
# GNUInstallDirs has no folder for games; Debian keeps them in /usr/games.
set(KEL_INSTALL_GAMESDIR "games" CACHE STRING "Folder of the launcher, below the prefix")
set(KEL_INSTALL_PROGRAMDIR "lib/kelvarra" CACHE STRING "Folder of the program file, below the prefix")
set(KEL_INSTALL_GAMEDIR "${CMAKE_INSTALL_DATADIR}/kelvarra/game" CACHE STRING "Folder of the demo game, below the prefix")
set(KEL_INSTALL_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/kelvarra")

# The launcher finds the program and the game relative to its own folder.
foreach(dir KEL_INSTALL_GAMESDIR KEL_INSTALL_PROGRAMDIR KEL_INSTALL_GAMEDIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} is a folder below the prefix, not ${${dir}}")
  endif()
endforeach()
file(RELATIVE_PATH KEL_BIN_TO_PROGRAM /p/${KEL_INSTALL_GAMESDIR} /p/${KEL_INSTALL_PROGRAMDIR})
file(RELATIVE_PATH KEL_BIN_TO_GAME /p/${KEL_INSTALL_GAMESDIR} /p/${KEL_INSTALL_GAMEDIR})
add_executable(kel_launcher ${CMAKE_SOURCE_DIR}/src/launcher/main.cpp)
if(UNIX)
  target_sources(kel_launcher PRIVATE ${CMAKE_SOURCE_DIR}/src/launcher/RunGamePosix.cpp)
endif()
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

# The manual pages are made from the commands' own --help and --version, so
# the two cannot disagree (help2man reads them in a UTF-8 locale of its own, or
# the Russian words would come out as question marks), with a section naming
# the authors' guides; the Debian changelog from dist/changelog.in. Both
# are installed compressed, without a name or time in the gzip header.
set(KEL_MAINTAINER "Kelvarra developers <${KEL_CONTACT_MAIL}>")
file(STRINGS ${CMAKE_SOURCE_DIR}/dist/changelog.in KEL_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT KEL_CHANGELOG_TOP MATCHES "^kelvarra \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "dist/changelog.in has no entry for version ${PROJECT_VERSION} on top: ${KEL_CHANGELOG_TOP}")
endif()
configure_file(${CMAKE_SOURCE_DIR}/dist/changelog.in ${CMAKE_BINARY_DIR}/dist/changelog @ONLY)
find_program(KEL_HELP2MAN help2man REQUIRED)
find_program(KEL_GZIP gzip REQUIRED)
set(KEL_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(KEL_DIST_DOCS ${CMAKE_BINARY_DIR}/dist/changelog.gz)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/changelog.gz
  COMMAND ${KEL_GZIP} -9nkf ${CMAKE_BINARY_DIR}/dist/changelog
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/dist/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/dist/changelog
  VERBATIM)
# kel_man_page(<target> <page name> <section> <what it is, for the NAME line>)
function(kel_man_page target name section what)
  set(page ${KEL_MAN_DIR}/${name}.${section})
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KEL_MAN_DIR}
    COMMAND ${KEL_HELP2MAN} --locale=C.UTF-8 --no-info --section=${section} --name=${what}
            --include=${CMAKE_SOURCE_DIR}/dist/manual-guides.h2m --output=${page} $<TARGET_FILE:${target}>
    COMMAND ${KEL_GZIP} -9nf ${page}
    DEPENDS ${target} ${CMAKE_SOURCE_DIR}/dist/manual-guides.h2m
    COMMENT "Manual page ${name}(${section}) from ${name} --help"
    VERBATIM)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  set(KEL_DIST_DOCS ${KEL_DIST_DOCS} ${page}.gz PARENT_SCOPE)
endfunction()
kel_man_page(kel_launcher kelvarra 6 "night quest game of pictures and text")
kel_man_page(kelstory kelstory 1 "build, check and try the game folders of Kelvarra stories")
add_custom_target(dist_docs ${KEL_DIST_ALL} DEPENDS ${KEL_DIST_DOCS})

install(TARGETS Kelvarra RUNTIME DESTINATION ${KEL_INSTALL_PROGRAMDIR})
install(TARGETS kel_launcher RUNTIME DESTINATION ${KEL_INSTALL_GAMESDIR})
install(TARGETS kelstory RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped installation (the package, cmake --install --strip) also drops the
# compilers' notes in .comment, as Debian's own stripping does.
if(CMAKE_STRIP)
  foreach(file ${KEL_INSTALL_PROGRAMDIR}/${KEL_PROGRAM_FILE} ${KEL_INSTALL_GAMESDIR}/kelvarra ${CMAKE_INSTALL_BINDIR}/kelstory)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${file}\" COMMAND_ERROR_IS_FATAL ANY)
      endif()
    ")
  endforeach()
endif()
install(DIRECTORY ${KEL_DIST_GAME_DIR}/ DESTINATION ${KEL_INSTALL_GAMEDIR}
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# The authors' guides, in Russian and in English; kelstory names them there.
install(FILES ${CMAKE_SOURCE_DIR}/docs/authoring.md ${CMAKE_SOURCE_DIR}/docs/authoring.en.md
  DESTINATION ${KEL_INSTALL_DOCDIR})
# The program's licence is written out in the copyright file; the content's
# licence summary, which it points to, goes beside it.
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE-content
  ${CMAKE_BINARY_DIR}/dist/changelog.gz ${CMAKE_SOURCE_DIR}/dist/copyright
  DESTINATION ${KEL_INSTALL_DOCDIR})
# What lintian reports of the package that is meant so, with the reasons. It
# belongs to the Debian package only: a component of its own, which a plain
# `cmake --install` leaves out and the package takes in (CPACK_COMPONENTS_ALL).
install(FILES ${CMAKE_SOURCE_DIR}/dist/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kelvarra
  COMPONENT debian EXCLUDE_FROM_ALL)

# Menu entry, icons, AppStream metadata. The menu entry names the launcher by
# its path under the prefix being installed to (the package's /usr, or the one
# given to cmake --install), known only when installing.
install(CODE "
  set(KEL_DESKTOP_IN \"${CMAKE_SOURCE_DIR}/dist/kelvarra.desktop.in\")
  set(KEL_DESKTOP_OUT \"${CMAKE_BINARY_DIR}/dist/install/${KEL_APP_ID}.desktop\")
  set(KEL_DESKTOP_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
  set(KEL_LAUNCHER \"${KEL_INSTALL_GAMESDIR}/kelvarra\")
  set(KEL_APP_ID \"${KEL_APP_ID}\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/DesktopEntry.cmake\")
")
configure_file(${CMAKE_SOURCE_DIR}/dist/kelvarra.metainfo.xml.in ${CMAKE_BINARY_DIR}/dist/${KEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${KEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/kelvarra-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${KEL_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/kelvarra.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${KEL_APP_ID}.svg)

# The Debian package. Library dependencies come from dpkg-shlibdeps over what
# the build links; the audio library is loaded at run time, and the soundfont
# is data read at run time, so they are named here. The fonts are the
# program's own, in its resources (assets/fonts/).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvarra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Kelvarra developers")
set(CPACK_PACKAGE_CONTACT "${KEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KEL_MAINTAINER}")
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
  "libsdl2-mixer-2.0-0 (>= 2.6.0), timgm6mb-soundfont | fluid-soundfont-gm | musescore-general-soundfont")
# The story tool's "new" makes its placeholder sounds with lame, and "map"
# draws its SVG with graphviz's dot; playing needs neither.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "lame, graphviz")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# One package of everything installed, with the package's own files.
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
include(CPack)
