# Main window and pedigree view.
target_sources(quilmark_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/session.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/moves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawing_core.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picking.cpp)
target_sources(quilmark_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_window_fltk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/alert_fltk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modal_fltk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cursor_fltk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawing_fltk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_commands_fltk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit_commands_fltk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search_commands_fltk.cpp)
