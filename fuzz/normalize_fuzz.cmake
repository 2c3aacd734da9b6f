orbelin_fuzzer(normalize_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/normalize_fuzz.cpp DEPS orbelin_answer)
