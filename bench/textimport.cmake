# Text import benchmarks.
target_sources(quilmark_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR}/textimport_bench.cpp)
target_include_directories(quilmark_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
