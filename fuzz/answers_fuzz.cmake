orbelin_fuzzer(answers_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/answers_fuzz.cpp DEPS orbelin_grammar)
