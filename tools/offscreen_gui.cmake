# The offscreen session shared by the drawing commands.
include_guard(GLOBAL)
target_sources(orbelin-tool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/offscreen_gui.cpp)
target_link_libraries(orbelin-tool PRIVATE orbelin_platform_qt Qt6::Gui)
include(${CMAKE_CURRENT_SOURCE_DIR}/default_data.cmake)
