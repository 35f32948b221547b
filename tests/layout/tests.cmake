target_sources(quilmark_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/placement_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tidy_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/energy_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/anneal_test.cpp)
quilmark_gui_test(anneal_dialog_gui_test
  ${CMAKE_CURRENT_LIST_DIR}/anneal_dialog_gui_test.cpp)
