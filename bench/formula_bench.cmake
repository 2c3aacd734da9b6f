if(ORBELIN_WITH_QT)
  orbelin_benchmark(formula_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/formula_bench.cpp
    DEPS orbelin_formula orbelin_platform_qt Qt6::Widgets)
  target_compile_definitions(formula_bench PRIVATE ORBELIN_STAGED_DATA="${ORBELIN_DATA_DIR}/math"
                             ORBELIN_FORMULA_SET="${CMAKE_CURRENT_SOURCE_DIR}/formulas.tsv")
endif()
