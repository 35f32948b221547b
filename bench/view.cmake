target_sources(quilmark_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/view_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_draw_bench.cpp)
