# muparser, found with the other prerequisites, is the reference of this benchmark only.
orbelin_benchmark(calc_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/calc_bench.cpp DEPS orbelin_calc PkgConfig::MUPARSER)
