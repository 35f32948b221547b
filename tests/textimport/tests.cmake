# Text import tests.
target_sources(quilmark_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/text_entry_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_checks_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_pedigree_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_rejections_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_build_test.cpp)
quilmark_gui_test(text_dialog_gui_test ${CMAKE_CURRENT_LIST_DIR}/text_dialog_gui_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/alert_capture.cpp)
quilmark_e2e_test(text_import_e2e textimport/text_import_e2e.py)
quilmark_e2e_test(text_import_fatal_e2e textimport/text_import_fatal_e2e.py)
quilmark_e2e_test(text_import_cancel_e2e textimport/text_import_cancel_e2e.py)
quilmark_e2e_test(text_import_choosers_e2e textimport/text_import_choosers_e2e.py)
