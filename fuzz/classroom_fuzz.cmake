orbelin_fuzzer(classroom_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/classroom_fuzz.cpp DEPS orbelin_classroom)
