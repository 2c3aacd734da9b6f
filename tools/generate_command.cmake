include(${CMAKE_CURRENT_SOURCE_DIR}/task_source.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/json_text.cmake)
target_sources(orbelin-tool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/generate_command.cpp)
