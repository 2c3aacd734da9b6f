orbelin_fuzzer(formula_fuzz
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/formula_fuzz.cpp
  DEPS orbelin_formula)
