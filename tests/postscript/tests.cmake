# PostScript tests.
target_sources(quilmark_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ps_test_util.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ps_settings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ps_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/elbow_room_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ps_document_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ps_real_test.cpp)
quilmark_gui_test(postscript_gui_test
  ${CMAKE_CURRENT_LIST_DIR}/postscript_gui_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ps_test_util.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/alert_capture.cpp)
foreach(case defaults_write_out_eps cancel_escape_and_persisting_values
        unwritable_file_gives_the_alert)
  quilmark_e2e_test(make_eps_e2e.${case} postscript/make_eps_e2e.py test_${case})
endforeach()
