# Layouts: snapshot, node placement, Tidy, annealing.
target_sources(quilmark_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/placement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tidy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/energy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/anneal.cpp)
target_sources(quilmark_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tidy_fltk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/anneal_dialog_fltk.cpp)
