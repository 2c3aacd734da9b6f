target_sources(orbelin-tool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/calc_command.cpp)
target_link_libraries(orbelin-tool PRIVATE orbelin_calc)
