# End-to-end tests of start-up and the file commands, one entry per case,
# and the install rule.
foreach(case menus_before_a_load shortcuts_before_a_load quit_by_clicking
        unknown_option_ends_through_the_fatal_handler
        files_that_cannot_be_opened_end_with_status_1)
  quilmark_e2e_test(e2e_start.${case} view/e2e_start_test.py test_${case})
endforeach()

# cmake --install puts the program into the prefix's bin/.
add_test(NAME install_puts_the_program_in_bin
         COMMAND sh -c "rm -rf \"$1\" && \"$2\" --install \"$3\" --prefix \"$1\" >/dev/null && test -x \"$1/bin/quilmark\" && rm -rf \"$1\""
                 sh ${CMAKE_CURRENT_BINARY_DIR}/install-test ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR})
set_tests_properties(install_puts_the_program_in_bin PROPERTIES LABELS unit)

# The file commands end to end.
foreach(case round_trip_from_the_command_line
        refusal_through_open_then_a_good_file
        trabeck_import_export_then_save
        save_as_to_names_that_cannot_be_opened names_too_long_are_refused
        failed_writes_keep_the_old_file_and_path
        text_shortcut_before_and_after_a_load)
  quilmark_e2e_test(e2e_files.${case} view/e2e_files_test.py test_${case})
endforeach()
# Every file the reader refuses, given on the command line; a trabeck
# file is read as the own format there.
foreach(file refused-count-negative refused-count-overflow refused-count-text
        refused-generation refused-header refused-idx
        refused-individual-line refused-indlist refused-long-id
        refused-marlist refused-marriage-line refused-parent refused-spouse
        refused-truncated)
  quilmark_e2e_test(e2e_files.refused.${file} view/e2e_files_test.py
                    refused ${file}.qlmc)
endforeach()
quilmark_e2e_test(e2e_files.refused.trabeck1 view/e2e_files_test.py
                  refused trabeck1.tbk)
