include(${CMAKE_CURRENT_SOURCE_DIR}/task_source.cmake)
target_sources(orbelin-tool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/check_command.cpp)
target_link_libraries(orbelin-tool PRIVATE orbelin_answer)
