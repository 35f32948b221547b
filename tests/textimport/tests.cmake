# Text import tests.
target_sources(quilmark_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/text_entry_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_checks_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_pedigree_test.cpp)
target_sources(quilmark_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/text_build_test.cpp)
