orbelin_fuzzer(catalogue_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/catalogue_fuzz.cpp DEPS orbelin_catalogue)
