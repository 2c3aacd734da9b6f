# The grammar loading shared by the commands that generate tasks.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_SOURCE_DIR}/content_options.cmake)
target_sources(orbelin-tool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/task_source.cpp)
