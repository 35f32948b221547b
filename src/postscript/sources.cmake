# PostScript output.
target_sources(quilmark_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ps_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ps_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/elbow_room.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ps_document.cpp)
target_sources(quilmark_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/postscript_commands_fltk.cpp)
