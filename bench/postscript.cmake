# PostScript writer benchmarks: whole documents and the elbow-room order.
target_sources(quilmark_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR}/postscript_bench.cpp)
