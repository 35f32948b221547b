# Text pedigree import.
target_sources(quilmark_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/textimport_commands_fltk.cpp)
