# The shipped figures are what their sources draw, and a bad source is
# reported with its line:
# cmake -DTOOL=... -DSOURCE_DIR=... -DWORK=... -P figures_test.cmake
include(${SOURCE_DIR}/cmake/OrbelinToolTest.cmake)
set(figures ${SOURCE_DIR}/content/math/figures)
set(pictures ${SOURCE_DIR}/content/math/Picture)

run_tool(0 "" figures ${figures} ${WORK})
file(GLOB sources ${figures}/*.fig)
foreach(source ${sources})
  get_filename_component(name ${source} NAME_WE)
  # A few pixels of antialiasing may differ with the font library.
  execute_process(COMMAND compare -metric AE -fuzz 10% ${pictures}/${name}.png ${WORK}/${name}.png null:
                  RESULT_VARIABLE status ERROR_VARIABLE differing)
  if(NOT status EQUAL 0 AND (NOT differing MATCHES "^[0-9]+$" OR differing GREATER 40))
    message(FATAL_ERROR "Picture/${name}.png is not what figures/${name}.fig draws (${differing} pixels differ); "
                        "run orbelin-tool figures content/math/figures content/math/Picture")
  endif()
endforeach()

file(MAKE_DIRECTORY ${WORK}/bad)
file(WRITE ${WORK}/bad/bad.fig "size 10 10\nline 1 1 5\ncircle 1 1 1\n")
run_tool(1 "bad.fig: line 2: wrong number of values for line" figures ${WORK}/bad ${WORK}/bad)
file(WRITE ${WORK}/bad/bad.fig "size 10 10\ncircle 1 1 1\n")
run_tool(1 "bad.fig: line 2: unknown command circle" figures ${WORK}/bad ${WORK}/bad)
# Numbers beyond what a drawing converts to its integers are refused.
foreach(case "font 1e12|font is out of range" "pen 1e10|pen is out of range" "pen 2 300 0 0|pen is out of range"
             "line 0 0 1e300 1|line is out of range" "line 0 0 nan 1|line is no number" "ellipse 5 5 -1 2|ellipse is out of range")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 line)
  list(GET parts 1 said)
  file(WRITE ${WORK}/bad/bad.fig "size 10 10\n${line}\n")
  run_tool(1 "bad.fig: line 2: a value of ${said}" figures ${WORK}/bad ${WORK}/bad)
endforeach()
