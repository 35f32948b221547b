# Benchmarks of the pedigree file formats, on generated pedigrees.
target_sources(quilmark_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/generate_pedigree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/store_bench.cpp)
