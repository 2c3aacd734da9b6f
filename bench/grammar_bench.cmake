orbelin_benchmark(grammar_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/grammar_bench.cpp DEPS orbelin_grammar)
target_compile_definitions(grammar_bench PRIVATE ORBELIN_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
