# "worksheet": printed variants with answer keys for teachers; it needs Qt.
if(ORBELIN_WITH_QT)
  include(${CMAKE_CURRENT_SOURCE_DIR}/offscreen_gui.cmake)
  include(${CMAKE_CURRENT_SOURCE_DIR}/content_options.cmake)
  target_sources(orbelin-tool PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/worksheet_command.cpp ${CMAKE_CURRENT_SOURCE_DIR}/worksheet.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/worksheet_paper.cpp ${CMAKE_CURRENT_SOURCE_DIR}/worksheet_pages.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/worksheet_key.cpp ${CMAKE_CURRENT_SOURCE_DIR}/worksheet_style.cpp)
  target_link_libraries(orbelin-tool PRIVATE orbelin_print_qt orbelin_catalogue orbelin_answer orbelin_exam)
endif()
