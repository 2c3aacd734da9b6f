# The data trees and key file the commands take when none is named.
include_guard(GLOBAL)
target_sources(orbelin-tool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/default_data.cpp)
file(RELATIVE_PATH orbelin_tool_installed_data ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/orbelin)
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/default_data.cpp PROPERTIES
  COMPILE_DEFINITIONS "ORBELIN_INSTALLED_DATA=\"${orbelin_tool_installed_data}\"")
