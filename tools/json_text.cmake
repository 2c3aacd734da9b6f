# JSON output shared by the commands that print tasks.
include_guard(GLOBAL)
target_sources(orbelin-tool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/json_text.cpp)
