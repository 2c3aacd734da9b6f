if(ORBELIN_WITH_QT)
  # Its own main: the figures are quantiles over tasks, not repetitions.
  add_executable(newtask_bench ${CMAKE_CURRENT_SOURCE_DIR}/newtask_bench.cpp
                 ${PROJECT_SOURCE_DIR}/tests/mainwin/trainer_fixture.cpp)
  target_link_libraries(newtask_bench PRIVATE orbelin_mainwin Qt6::Widgets)
  target_compile_definitions(newtask_bench PRIVATE ORBELIN_STAGED_DATA="${ORBELIN_DATA_DIR}")
endif()
