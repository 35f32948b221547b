# Pedigree store and files.
target_sources(quilmark_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/insertion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/random.cpp
  ${CMAKE_CURRENT_LIST_DIR}/safe_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/read_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_numbers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qlmc_format.cpp)
