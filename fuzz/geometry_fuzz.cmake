orbelin_fuzzer(geometry_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/geometry_fuzz.cpp DEPS orbelin_platform)
