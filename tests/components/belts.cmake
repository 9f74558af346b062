# Conveyers and the belt puzzle headless: starting at load, the hum by the player's distance, start and
# stop by message, the push on the player once per contact, the checker's condition and the key's two
# moves on the driven counter, the stored form of every version of both, a level saved with a stopped
# belt loaded and started again, and the shipped templates and start-up registration of both types.
ombrisle_test(belt_tests
  belts/ConveyerTest.cpp
  belts/ConveyerCheckerTest.cpp
  LIBS ombrisle_app ombrisle_components)
target_compile_definitions(belt_tests PRIVATE OMBRISLE_DATA_SOURCE="${PROJECT_SOURCE_DIR}/data")

# Both editor pages on real toolkit controls under a private X server.
if(TARGET ombrisle_app)
  add_executable(belt_gui_tests belts/BeltEditorGuiTest.cpp ${PROJECT_SOURCE_DIR}/tests/support/ToolkitTestRun.cpp)
  target_link_libraries(belt_gui_tests PRIVATE ombrisle_components GTest::gtest)
  target_include_directories(belt_gui_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  add_test(NAME belt_gui_editor_pages
           COMMAND ${PROJECT_SOURCE_DIR}/tests/gui/with-xvfb -s 1280x1024x24 $<TARGET_FILE:belt_gui_tests>)
  set_tests_properties(belt_gui_editor_pages PROPERTIES LABELS gui TIMEOUT 120
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endif()
