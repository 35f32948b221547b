target_sources(quilmark_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/store_insertion_bench.cpp)
