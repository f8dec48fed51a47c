# CPack: `cpack --config build/CPackConfig.cmake -G DEB` makes a Debian
# package of what `cmake --install` puts in /usr. Its dependencies are read
# from the libraries the binary links (dpkg-shlibdeps), plus the PT Sans fonts
# the game opens from the fonts-paratype package.

set(SV_PACKAGE_CONTACT "Sorvel Vantor developers <developers@sorvel-vantor.invalid>"
    CACHE STRING "The package's maintainer, as 'Name <address>'")

set(CPACK_PACKAGE_NAME sorvel-vantor)
set(CPACK_PACKAGE_VENDOR "Sorvel Vantor developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${SV_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trivia ladder of fifteen questions in Russian")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The package and CPack's staging folder stay in the build folder, wherever cpack is run from.
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL_mixer and libcurl are loaded when first needed, so dpkg-shlibdeps does not
# see them among the linked libraries; the package names them itself.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-paratype, libsdl2-mixer-2.0-0, libcurl4 | libcurl4t64")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary on the Description line itself; this is the text under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A single-player trivia game in Russian: answer fifteen multiple-choice
questions, each harder than the one before, and climb a money tree to a
million vantiks, with lifelines, a sponsor's second chance, collections of
questions to buy, achievements and a leaderboard. It plays in a phone-shaped
window, portrait or landscape, with the mouse, touch or the keyboard, and
needs no network.")

# Debian keeps games in /usr/games: the package moves the binary there (the
# same depth below the prefix, so it finds ../share/sorvel-vantor as before).
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianGamesDir.cmake)
set(CPACK_SV_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_SV_DATA_FROM_BINARY ${SV_DATA_FROM_BINARY})

include(CPack)
