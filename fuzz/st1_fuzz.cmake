orbelin_fuzzer(st1_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/st1_fuzz.cpp DEPS orbelin_stats)
