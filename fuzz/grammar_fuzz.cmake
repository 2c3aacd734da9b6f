orbelin_fuzzer(grammar_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/grammar_fuzz.cpp DEPS orbelin_grammar)
