orbelin_fuzzer(st2_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/st2_fuzz.cpp DEPS orbelin_stats)
