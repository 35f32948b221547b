target_sources(quilmark_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/placement_test.cpp)
