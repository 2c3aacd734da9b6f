# The classroom server under a class's load, on SQLite and PostgreSQL; run by
# hand under tests/classroom/with_postgres (see the README). Its own main: a
# load over a running server, not a loop of google-benchmark iterations.
if(ORBELIN_WITH_QT)
  set(support ${CMAKE_SOURCE_DIR}/tests/classroom/support)
  add_executable(classroom_bench ${CMAKE_CURRENT_SOURCE_DIR}/classroom_bench.cpp
    ${support}/http_client.cpp ${support}/server_process.cpp ${support}/postgres_tools.cpp)
  target_include_directories(classroom_bench PRIVATE ${support})
  target_link_libraries(classroom_bench PRIVATE orbelin_classroom_server Threads::Threads)
  target_compile_definitions(classroom_bench PRIVATE
    ORBELIN_CLASSROOM_BINARY="$<TARGET_FILE:orbelin-classroom>")
  add_dependencies(classroom_bench orbelin-classroom)
  find_package(Threads REQUIRED)
endif()
