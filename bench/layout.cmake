# Layout benchmarks: Tidy, the energy totals and annealing runs.
target_sources(quilmark_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR}/layout_bench.cpp)
