# `cmake --install`: the game, its data, and what a desktop needs to offer it
# (a .desktop entry, icons, AppStream metainfo, a manual page), plus the
# copyright and changelog a Debian package carries. Nothing of the tests,
# tools or benchmarks is installed.

set(SV_APP_ID ru.sorvel.vantor)
set(SV_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(SV_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(SV_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/sorvel-vantor)

install(TARGETS sorvel-vantor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The data folder as the build made it (the shipped data/ and the synthesised
# audio), without the font copies: the installed game uses the system's PT Sans.
install(DIRECTORY ${SV_DATA_OUT}/ DESTINATION ${SV_INSTALL_DATA_DIR}
        PATTERN fonts EXCLUDE
        PATTERN .synthesised EXCLUDE)

# The game opens fonts/PTS55F.ttf and fonts/PTS75F.ttf in its data folder;
# installed, those are links to the fonts-paratype package's files. The link
# is relative when the fonts live under the same prefix (a /usr package, as
# Debian asks), absolute otherwise, so a moved prefix keeps its fonts.
install(CODE "
  set(font_dir \"${SV_FONT_DIR}\")
  set(data_dir \"\${CMAKE_INSTALL_PREFIX}/${SV_INSTALL_DATA_DIR}/fonts\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${data_dir}\")
  cmake_path(IS_PREFIX CMAKE_INSTALL_PREFIX \"\${font_dir}\" NORMALIZE same_prefix)
  foreach(font PTS55F.ttf PTS75F.ttf)
    if(same_prefix)
      file(RELATIVE_PATH target \"\${data_dir}\" \"\${font_dir}/\${font}\")
    else()
      set(target \"\${font_dir}/\${font}\")
    endif()
    message(STATUS \"Installing: \$ENV{DESTDIR}\${data_dir}/\${font} -> \${target}\")
    file(REMOVE \"\$ENV{DESTDIR}\${data_dir}/\${font}\")
    file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${data_dir}/\${font}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\$ENV{DESTDIR}\${data_dir}/\${font}\")
  endforeach()
")

# The application icon: the SVG, and PNG sizes rasterised from it at build
# time by vantor-icon (the game's own SVG path) in the icon theme's layout.
set(SV_ICON_SVG ${SV_PACKAGING_DIR}/${SV_APP_ID}.svg)
set(SV_ICON_SIZES 16 24 32 48 64 128 256 512)
set(SV_ICON_OUT ${SV_PACKAGING_OUT}/icons)
set(SV_ICON_PNGS)
foreach(size ${SV_ICON_SIZES})
  list(APPEND SV_ICON_PNGS ${SV_ICON_OUT}/${size}x${size}/apps/${SV_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${SV_ICON_PNGS}
  COMMAND vantor-icon ${SV_ICON_SVG} ${SV_ICON_OUT} ${SV_ICON_SIZES}
  DEPENDS vantor-icon ${SV_ICON_SVG}
  COMMENT "Rendering the application icon"
  VERBATIM)
add_custom_target(app_icons ALL DEPENDS ${SV_ICON_PNGS})
install(FILES ${SV_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${SV_ICON_OUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(FILES ${SV_PACKAGING_DIR}/${SV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${SV_PACKAGING_DIR}/${SV_APP_ID}.metainfo.xml ${SV_PACKAGING_OUT}/${SV_APP_ID}.metainfo.xml @ONLY)
install(FILES ${SV_PACKAGING_OUT}/${SV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The changelog's newest entry must be this version, or the package would
# describe another release than the one it holds.
file(STRINGS ${SV_PACKAGING_DIR}/changelog SV_CHANGELOG_HEAD LIMIT_COUNT 1)
if(NOT SV_CHANGELOG_HEAD MATCHES "^sorvel-vantor \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with '${SV_CHANGELOG_HEAD}', not version ${PROJECT_VERSION}")
endif()

# The manual page and the changelog are installed compressed, as Debian asks:
# gzip -9 without a name or time stamp, so the same sources give the same bytes.
find_program(SV_GZIP gzip REQUIRED)
function(sv_gzip_file source output)
  get_filename_component(name ${output} NAME_WLE)
  set(copy ${SV_PACKAGING_OUT}/${name})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${SV_GZIP} -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
endfunction()
sv_gzip_file(${SV_PACKAGING_DIR}/changelog ${SV_PACKAGING_OUT}/changelog.gz)
configure_file(${SV_PACKAGING_DIR}/sorvel-vantor.6 ${SV_PACKAGING_OUT}/man/sorvel-vantor.6 @ONLY)
sv_gzip_file(${SV_PACKAGING_OUT}/man/sorvel-vantor.6 ${SV_PACKAGING_OUT}/sorvel-vantor.6.gz)
add_custom_target(packaging_docs ALL DEPENDS ${SV_PACKAGING_OUT}/changelog.gz ${SV_PACKAGING_OUT}/sorvel-vantor.6.gz)
install(FILES ${SV_PACKAGING_DIR}/copyright ${SV_PACKAGING_OUT}/changelog.gz DESTINATION ${SV_DOC_DIR})
install(FILES ${SV_PACKAGING_OUT}/sorvel-vantor.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
