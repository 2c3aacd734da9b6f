include(${CMAKE_CURRENT_SOURCE_DIR}/content_options.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/json_text.cmake)
target_sources(orbelin-tool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/exam_command.cpp)
target_link_libraries(orbelin-tool PRIVATE orbelin_exam orbelin_catalogue)
