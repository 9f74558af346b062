# The editor's components headless: selection building and clearing the side panel through the hooks,
# in the order the entity's components are told.
ombrisle_test(editor_component_tests
  editor/EditorCTest.cpp
  LIBS ombrisle_components ombrisle_game ombrisle_input)
target_include_directories(editor_component_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
