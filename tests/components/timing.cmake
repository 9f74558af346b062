# Clocks and faders headless: the clock's count on the driven counter with its hands and tick sound,
# breaking and mending every clock at once with the faders asleep meanwhile, the fader's two tables
# with the body's collidability and the player never shut inside a fader, and both stored forms.
ombrisle_test(timing_tests
  timing/ClockTest.cpp
  timing/FaderTest.cpp
  LIBS ombrisle_app ombrisle_components)

# The clock's and the fader's editor pages on real toolkit controls under a private X server.
if(TARGET ombrisle_app)
  add_executable(timing_gui_tests timing/TimingEditorGuiTest.cpp ${PROJECT_SOURCE_DIR}/tests/support/ToolkitTestRun.cpp)
  target_link_libraries(timing_gui_tests PRIVATE ombrisle_components GTest::gtest)
  target_include_directories(timing_gui_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  add_test(NAME timing_gui_editor_pages
           COMMAND ${PROJECT_SOURCE_DIR}/tests/gui/with-xvfb -s 1280x1024x24 $<TARGET_FILE:timing_gui_tests>)
  set_tests_properties(timing_gui_editor_pages PROPERTIES LABELS gui TIMEOUT 120
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endif()
