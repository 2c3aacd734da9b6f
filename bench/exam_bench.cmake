orbelin_benchmark(exam_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/exam_bench.cpp DEPS orbelin_exam)
target_compile_definitions(exam_bench PRIVATE ORBELIN_STAGED_DATA="${ORBELIN_DATA_DIR}")
