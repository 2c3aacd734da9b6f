# What the build needs beyond the compiler and Qt, checked at once so that a
# configure names everything missing in one message. The benchmarks are left
# out, with a warning, when their libraries are missing.
set(ORBELIN_MISSING "")
find_package(GTest QUIET)
if(NOT GTest_FOUND)
  list(APPEND ORBELIN_MISSING "GoogleTest (Debian: libgtest-dev libgmock-dev)")
endif()

set(ORBELIN_BENCH_MISSING "")
if(ORBELIN_BENCH AND NOT ORBELIN_SANITIZE)
  find_package(benchmark QUIET)
  if(NOT benchmark_FOUND)
    list(APPEND ORBELIN_BENCH_MISSING "Google Benchmark (Debian: libbenchmark-dev)")
  endif()
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(MUPARSER QUIET IMPORTED_TARGET muparser)
  endif()
  if(NOT MUPARSER_FOUND)
    list(APPEND ORBELIN_BENCH_MISSING "muparser (Debian: libmuparser-dev, pkg-config)")
  endif()
endif()

if(ORBELIN_MISSING)
  list(APPEND ORBELIN_MISSING ${ORBELIN_BENCH_MISSING})
  list(JOIN ORBELIN_MISSING "\n  " missing)
  message(FATAL_ERROR "Missing to build and test Orbelin:\n  ${missing}\n"
                      "scripts/setup installs them on Debian.")
endif()
if(ORBELIN_BENCH_MISSING)
  list(JOIN ORBELIN_BENCH_MISSING "\n  " missing)
  message(WARNING "The benchmarks are left out; missing:\n  ${missing}\n"
                  "scripts/setup installs them on Debian, or configure with -DORBELIN_BENCH=OFF.")
  set(ORBELIN_BENCH OFF)
endif()
