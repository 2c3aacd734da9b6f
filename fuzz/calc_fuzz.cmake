orbelin_fuzzer(calc_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/calc_fuzz.cpp DEPS orbelin_calc)
