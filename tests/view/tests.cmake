target_sources(quilmark_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/session_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_commands_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mapping_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawing_core_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picking_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search_test.cpp)
quilmark_gui_test(main_window_gui_test ${CMAKE_CURRENT_LIST_DIR}/main_window_gui_test.cpp)
target_sources(quilmark_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/moves_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edits_test.cpp)
quilmark_gui_test(drawing_gui_test ${CMAKE_CURRENT_LIST_DIR}/drawing_gui_test.cpp)
quilmark_gui_test(edit_commands_gui_test
  ${CMAKE_CURRENT_LIST_DIR}/edit_commands_gui_test.cpp)
