if(ORBELIN_WITH_QT)
  orbelin_benchmark(worker_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/worker_bench.cpp
    DEPS orbelin_formula_qt orbelin_grammar Qt6::Widgets)
  target_compile_definitions(worker_bench PRIVATE ORBELIN_STAGED_DATA="${ORBELIN_DATA_DIR}/math")
endif()
