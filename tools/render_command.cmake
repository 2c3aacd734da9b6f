# "render": lays a marked-up text out as a screen view would and writes a PNG.
if(ORBELIN_WITH_QT)
  include(${CMAKE_CURRENT_SOURCE_DIR}/offscreen_gui.cmake)
  target_sources(orbelin-tool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/render_command.cpp)
  target_link_libraries(orbelin-tool PRIVATE orbelin_formula)
endif()
