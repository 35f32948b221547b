target_sources(quilmark_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/view_search_bench.cpp)
