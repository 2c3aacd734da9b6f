include(${CMAKE_CURRENT_SOURCE_DIR}/content_options.cmake)
target_sources(orbelin-tool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/lint_command.cpp)
target_link_libraries(orbelin-tool PRIVATE orbelin_catalogue orbelin_answer orbelin_exam)
