# Layouts: snapshot, node placement, Tidy, annealing.
target_sources(quilmark_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/placement.cpp)
target_sources(quilmark_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/layout_commands_fltk.cpp)
