# The game's data folder in the build tree, the launchers and the install layout.
#
# data/ holds the hand-written files (shaders, component defaults, template lists); the generators in
# tools/ add the art, the sounds and the levels to the same folder. The game runs with this folder as its
# working directory; install copies it to share/ombrisle and puts the binary in lib/ombrisle.

file(GLOB_RECURSE OMBRISLE_DATA_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
add_custom_command(
  OUTPUT ${OMBRISLE_DATA_DIR}/.data-staged
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data ${OMBRISLE_DATA_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${OMBRISLE_DATA_DIR}/.data-staged
  DEPENDS ${OMBRISLE_DATA_SOURCES}
  COMMENT "Staging the game's data folder")
add_custom_target(game_data ALL DEPENDS ${OMBRISLE_DATA_DIR}/.data-staged)

if(TARGET ombrisle_bin)
  # build/ombrisle starts the built game in the build's data folder.
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/ombrisle
    CONTENT "#!/bin/sh\ncd '${OMBRISLE_DATA_DIR}' && exec '$<TARGET_FILE:ombrisle_bin>' \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

  install(TARGETS ombrisle_bin RUNTIME DESTINATION lib/ombrisle)
  install(DIRECTORY ${OMBRISLE_DATA_DIR}/ DESTINATION share/ombrisle
    PATTERN ".*-staged" EXCLUDE PATTERN "*.stamp" EXCLUDE PATTERN "*.part" EXCLUDE)
  install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/ombrisle-launcher DESTINATION bin RENAME ombrisle)

  # The desktop's menu entry, which starts the launcher by its full installed path, and the icon in the
  # sizes the art generator draws.
  install(CODE "
    file(READ \"${PROJECT_SOURCE_DIR}/scripts/ombrisle.desktop.in\" entry)
    string(REPLACE \"@OMBRISLE_BIN@\" \"\${CMAKE_INSTALL_PREFIX}/bin/ombrisle\" entry \"\${entry}\")
    set(entryFile \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/ombrisle.desktop\")
    message(STATUS \"Installing: \${entryFile}\")
    file(WRITE \"\${entryFile}\" \"\${entry}\")")
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${OMBRISLE_DATA_DIR}/Icons/ombrisle-${size}.png
      DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ombrisle.png)
  endforeach()
endif()
