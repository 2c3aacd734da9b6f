include(${CMAKE_CURRENT_SOURCE_DIR}/content_options.cmake)
target_sources(orbelin-tool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/decipher_command.cpp)
