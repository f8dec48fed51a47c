# Run by CPack on the staged /usr tree before it is packed: moves the game's
# binary from bin/ to games/, where Debian keeps games (and its PATH looks).
# The binary finds its data by a path relative to its own folder, so this is
# done only when that path reaches the same data from games/.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(RELATIVE_PATH from_games "/usr/games" "/usr/${CPACK_SV_BINDIR}/${CPACK_SV_DATA_FROM_BINARY}")
cmake_path(NORMAL_PATH from_games)
cmake_path(NORMAL_PATH CPACK_SV_DATA_FROM_BINARY OUTPUT_VARIABLE from_bin)
if(NOT from_games STREQUAL from_bin)
  message(FATAL_ERROR "the game looks for its data at ${from_bin} from its binary, "
                      "which would not be its data once the binary is in /usr/games")
endif()
if(NOT EXISTS "${usr}/${CPACK_SV_BINDIR}/sorvel-vantor")
  message(FATAL_ERROR "the staged package has no ${CPACK_SV_BINDIR}/sorvel-vantor")
endif()
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/${CPACK_SV_BINDIR}/sorvel-vantor" "${usr}/games/sorvel-vantor")
file(GLOB left "${usr}/${CPACK_SV_BINDIR}/*")
if(NOT left)
  file(REMOVE_RECURSE "${usr}/${CPACK_SV_BINDIR}")
endif()
