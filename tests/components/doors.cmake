# Doors, pick-ups and the prompt headless: E at doors of both kinds in every state, the texture
# animation and the one-second swing on the driven counter, passing through to the target with the
# camera, the stored form of every version, keys and the telescope taken with E, the prompt frame by
# frame, and the shipped templates and start-up registration of these types.
ombrisle_test(door_tests
  doors/DoorInteractTest.cpp
  doors/DoorPassThroughTest.cpp
  doors/DoorStoredFormTest.cpp
  doors/PickUpTest.cpp
  LIBS ombrisle_app ombrisle_components)
target_compile_definitions(door_tests PRIVATE OMBRISLE_DATA_SOURCE="${PROJECT_SOURCE_DIR}/data")

# The doors' editor page on real toolkit controls under a private X server.
if(TARGET ombrisle_app)
  add_executable(door_gui_tests doors/DoorEditorGuiTest.cpp ${PROJECT_SOURCE_DIR}/tests/support/ToolkitTestRun.cpp)
  target_link_libraries(door_gui_tests PRIVATE ombrisle_components GTest::gtest)
  target_include_directories(door_gui_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  add_test(NAME door_gui_editor_page
           COMMAND ${PROJECT_SOURCE_DIR}/tests/gui/with-xvfb -s 1280x1024x24 $<TARGET_FILE:door_gui_tests>)
  set_tests_properties(door_gui_editor_page PROPERTIES LABELS gui TIMEOUT 120
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endif()
