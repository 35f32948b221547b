# PostScript tests.
target_sources(quilmark_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ps_test_util.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ps_settings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ps_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/elbow_room_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ps_document_test.cpp)
quilmark_gui_test(postscript_gui_test
  ${CMAKE_CURRENT_LIST_DIR}/postscript_gui_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ps_test_util.cpp)
