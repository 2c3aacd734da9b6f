# "render": lays a marked-up text out as a screen view would and writes a PNG.
if(ORBELIN_WITH_QT)
  target_sources(orbelin-tool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/render_command.cpp)
  target_link_libraries(orbelin-tool PRIVATE orbelin_formula orbelin_platform_qt Qt6::Gui)
  set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/render_command.cpp PROPERTIES
    COMPILE_DEFINITIONS "ORBELIN_STAGED_DATA=\"${ORBELIN_DATA_DIR}/math\"")
endif()
