# The elevator and its control panel headless: E at the car, its door animations waited for on the
# player's queue, the ride from the car's own place to the destination and the player's arrival there,
# the pause held off while the player rides, the panel steering its door, and both stored forms.
ombrisle_test(lift_tests
  lift/ElevatorTest.cpp
  lift/ControlPanelTest.cpp
  LIBS ombrisle_app ombrisle_components)
target_compile_definitions(lift_tests PRIVATE OMBRISLE_DATA_SOURCE="${PROJECT_SOURCE_DIR}/data")

# The car's and the panel's editor pages on real toolkit controls under a private X server.
if(TARGET ombrisle_app)
  add_executable(lift_gui_tests lift/LiftEditorGuiTest.cpp ${PROJECT_SOURCE_DIR}/tests/support/ToolkitTestRun.cpp)
  target_link_libraries(lift_gui_tests PRIVATE ombrisle_components GTest::gtest)
  target_include_directories(lift_gui_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  add_test(NAME lift_gui_editor_pages
           COMMAND ${PROJECT_SOURCE_DIR}/tests/gui/with-xvfb -s 1280x1024x24 $<TARGET_FILE:lift_gui_tests>)
  set_tests_properties(lift_gui_editor_pages PROPERTIES LABELS gui TIMEOUT 120
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endif()
