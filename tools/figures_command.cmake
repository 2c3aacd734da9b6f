# "figures" draws the content's figures from their readable sources; it needs Qt.
if(ORBELIN_WITH_QT)
  include(${CMAKE_CURRENT_SOURCE_DIR}/offscreen_gui.cmake)
  target_sources(orbelin-tool PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/figures_command.cpp ${CMAKE_CURRENT_SOURCE_DIR}/figure.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/figure_source.cpp)
endif()
