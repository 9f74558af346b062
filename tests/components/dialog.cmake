# The word puzzle headless: a dialog solved while every live word is on, its sleep spread to its words
# and its own entity, "add word", the stored form and a level holding a dialog read back and unloaded;
# words clicked under the real pointer, with the 5-pixel limit and the topmost word only.
ombrisle_test(dialog_tests
  dialog/DialogTest.cpp
  dialog/WordClickTest.cpp
  LIBS ombrisle_app ombrisle_components)
target_compile_definitions(dialog_tests PRIVATE OMBRISLE_DATA_SOURCE="${PROJECT_SOURCE_DIR}/data")

# The dialog's and the word's editor pages on real toolkit controls under a private X server.
if(TARGET ombrisle_app)
  add_executable(dialog_gui_tests dialog/DialogEditorGuiTest.cpp ${PROJECT_SOURCE_DIR}/tests/support/ToolkitTestRun.cpp)
  target_link_libraries(dialog_gui_tests PRIVATE ombrisle_components GTest::gtest)
  target_include_directories(dialog_gui_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  add_test(NAME dialog_gui_editor_pages
           COMMAND ${PROJECT_SOURCE_DIR}/tests/gui/with-xvfb -s 1280x1024x24 $<TARGET_FILE:dialog_gui_tests>)
  set_tests_properties(dialog_gui_editor_pages PROPERTIES LABELS gui TIMEOUT 120
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endif()
