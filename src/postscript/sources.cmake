# PostScript output.
target_sources(quilmark_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ps_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ps_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/elbow_room.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ps_document.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_job.cpp)
target_sources(quilmark_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ps_dialog_fltk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eps_dialog_fltk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_dialog_fltk.cpp)
