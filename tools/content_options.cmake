# The options and key-file lookup shared by the content commands.
include_guard(GLOBAL)
target_sources(orbelin-tool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/content_options.cpp)
target_link_libraries(orbelin-tool PRIVATE orbelin_grammar)
include(${CMAKE_CURRENT_SOURCE_DIR}/default_data.cmake)
