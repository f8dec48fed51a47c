# The game's data folder beside the binary: the shipped data/ plus the PT Sans
# font files from the system package. Refreshed on every build.
set(SV_DATA_OUT ${CMAKE_BINARY_DIR}/bin/data)
set(SV_FONT_DIR /usr/share/fonts/truetype/paratype)
add_custom_target(game_data ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SV_DATA_OUT}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${SV_DATA_OUT}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SV_FONT_DIR}/PTS55F.ttf ${SV_FONT_DIR}/PTS75F.ttf
          ${SV_DATA_OUT}/fonts/
  COMMENT "Copying game data"
  VERBATIM)
