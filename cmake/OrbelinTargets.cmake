# orbelin_core_library(NAME SOURCES ... DEPS ...): a plain C++ library of the core.
function(orbelin_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# The helpers tests, benchmarks and fuzz targets share (the recording canvas,
# messages of thrown errors), beside the tests rather than in the core.
add_library(orbelin_test_support INTERFACE)
target_include_directories(orbelin_test_support INTERFACE ${CMAKE_SOURCE_DIR}/tests/support)

# orbelin_gtest(NAME [LOCALE L] SOURCES ... DEPS ...): a GoogleTest executable registered with CTest.
# Tests run in the C locale; with LOCALE they run in L and the process takes
# it from the environment, as the trainer does.
function(orbelin_gtest name)
  cmake_parse_arguments(ARG "" "LOCALE" "SOURCES;DEPS" ${ARGN})
  set(locale C)
  if(ARG_LOCALE)
    set(locale ${ARG_LOCALE})
    list(APPEND ARG_SOURCES ${CMAKE_SOURCE_DIR}/tests/environment_locale.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} orbelin_test_support GTest::gtest GTest::gtest_main)
  # The environment comes through a launcher: a list-valued ENVIRONMENT
  # property does not survive test discovery (only its first entry is set).
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;LC_ALL=${locale};ORBELIN_SOURCE_DIR=${CMAKE_SOURCE_DIR};ORBELIN_DATA_DIR=${ORBELIN_DATA_DIR}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60)
endfunction()

# orbelin_qtest(NAME [LOCALE L] SOURCES ... DEPS ...): a Qt Test executable; runs offscreen unless a
# display is set, in the C locale or in L.
function(orbelin_qtest name)
  cmake_parse_arguments(ARG "" "LOCALE" "SOURCES;DEPS" ${ARGN})
  set(locale C)
  if(ARG_LOCALE)
    set(locale ${ARG_LOCALE})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} orbelin_test_support Qt6::Test Qt6::Widgets)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "LC_ALL=${locale};ORBELIN_SOURCE_DIR=${CMAKE_SOURCE_DIR};ORBELIN_DATA_DIR=${ORBELIN_DATA_DIR}"
    TIMEOUT 600 LABELS window)
endfunction()
