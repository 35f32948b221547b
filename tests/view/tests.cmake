target_sources(quilmark_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/session_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_commands_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mapping_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawing_core_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picking_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search_test.cpp)
quilmark_gui_test(main_window_gui_test ${CMAKE_CURRENT_LIST_DIR}/main_window_gui_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/alert_capture.cpp)
target_sources(quilmark_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/moves_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edits_test.cpp)
quilmark_gui_test(drawing_gui_test ${CMAKE_CURRENT_LIST_DIR}/drawing_gui_test.cpp)
quilmark_gui_test(edit_commands_gui_test
  ${CMAKE_CURRENT_LIST_DIR}/edit_commands_gui_test.cpp)

# Start-up, the file commands and the install rule.
include(${CMAKE_CURRENT_LIST_DIR}/file_commands_tests.cmake)

# End-to-end tests of the search fields, the label field and the labels
# file, one entry per case.
foreach(case search_by_index search_by_identity)
  quilmark_e2e_test(search_fields.${case} view/search_fields_test.py test_${case})
endforeach()
foreach(case label_typed_after_a_pick_is_saved import_labels_then_wipe_labels)
  quilmark_e2e_test(search_labels.${case} view/search_labels_test.py test_${case})
endforeach()
quilmark_e2e_test(view_motion_e2e view/view_motion_e2e.py)
quilmark_e2e_test(view_remove_e2e view/view_remove_e2e.py)
quilmark_e2e_test(view_subtree_e2e view/view_subtree_e2e.py)
quilmark_e2e_test(view_colour_e2e view/view_colour_e2e.py)
quilmark_e2e_test(view_fields_e2e view/view_fields_e2e.py)
quilmark_e2e_test(view_align_e2e view/view_align_e2e.py)
# Saving files that a rename would change, end to end, one entry per case.
foreach(case failed_saves_in_place_keep_the_old_bytes
        read_only_folder_as_another_user
        linked_and_shared_files_keep_what_they_are)
  quilmark_e2e_test(e2e_save_in_place.${case} view/e2e_save_in_place_test.py
                    test_${case})
endforeach()
