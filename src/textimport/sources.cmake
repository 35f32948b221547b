# Text pedigree import.
target_sources(quilmark_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/text_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_pedigree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_rejections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_build.cpp)
target_sources(quilmark_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/text_dialog_fltk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textimport_commands_fltk.cpp)
# The browse buttons' folder icon comes from FLTK's images library.
target_link_libraries(quilmark_ui PUBLIC fltk_images)
