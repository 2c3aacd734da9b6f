orbelin_fuzzer(figure_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/figure_fuzz.cpp ${CMAKE_SOURCE_DIR}/tools/figure_source.cpp
  DEPS orbelin_platform)
target_include_directories(figure_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
