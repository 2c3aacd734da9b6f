orbelin_fuzzer(progress_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/progress_fuzz.cpp DEPS orbelin_stats)
