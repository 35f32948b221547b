target_sources(quilmark_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/placement_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tidy_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/energy_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/anneal_test.cpp)
quilmark_gui_test(anneal_dialog_gui_test
  ${CMAKE_CURRENT_LIST_DIR}/anneal_dialog_gui_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/alert_capture.cpp)
foreach(case tidy_yes_saves_the_tidy_layout
        tidy_no_keeps_the_layout_but_sets_coordinates
        annealing_cancel_escape_and_no_change_nothing
        annealing_yes_keeps_rows_and_nodes_on_boundaries)
  quilmark_e2e_test(e2e_layout.${case} layout/e2e_layout_test.py test_${case})
endforeach()
