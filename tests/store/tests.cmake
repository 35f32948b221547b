target_sources(quilmark_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/store_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/insertion_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generations_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/random_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/safe_file_test.cpp)
target_sources(quilmark_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/qlmc_format_test.cpp)
