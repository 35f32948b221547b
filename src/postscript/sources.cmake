# PostScript output.
target_sources(quilmark_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/postscript_commands_fltk.cpp)
