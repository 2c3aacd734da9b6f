if(ORBELIN_WITH_QT)
  orbelin_benchmark(worksheet_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/worksheet_bench.cpp
    DEPS orbelin_print_qt orbelin_grammar)
  add_dependencies(worksheet_bench orbelin-tool)
  target_compile_definitions(worksheet_bench PRIVATE ORBELIN_DATA_ROOT="${ORBELIN_DATA_DIR}"
                             ORBELIN_STAGED_DATA="${ORBELIN_DATA_DIR}/math" ORBELIN_TOOL="$<TARGET_FILE:orbelin-tool>")
endif()
