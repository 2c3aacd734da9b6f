# The offscreen session shared by the drawing commands.
include_guard(GLOBAL)
target_sources(orbelin-tool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/offscreen_gui.cpp)
target_link_libraries(orbelin-tool PRIVATE orbelin_platform_qt Qt6::Gui)
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/offscreen_gui.cpp PROPERTIES
  COMPILE_DEFINITIONS "ORBELIN_STAGED_DATA=\"${ORBELIN_DATA_DIR}/math\"")
