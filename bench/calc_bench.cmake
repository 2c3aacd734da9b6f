# muparser is the reference of this benchmark only.
find_package(PkgConfig REQUIRED)
pkg_check_modules(MUPARSER REQUIRED IMPORTED_TARGET muparser)
orbelin_benchmark(calc_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/calc_bench.cpp DEPS orbelin_calc PkgConfig::MUPARSER)
