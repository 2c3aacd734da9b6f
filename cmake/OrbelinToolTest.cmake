# Shared by the end-to-end script tests of orbelin-tool, which run as
# cmake -DTOOL=... -DSOURCE_DIR=... -DWORK=... -P <script>: a fresh work
# tree ${WORK}/tree with Gra and HelpForTeam, the repository's key file
# as ${keys}, and run_tool.
set(keys ${SOURCE_DIR}/content/keys.txt)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/tree/Gra ${WORK}/tree/HelpForTeam)

# Runs the tool; fails the test unless the exit status is EXPECT and the
# output (stdout and stderr) matches MATCH. Leaves stdout in ${output}.
function(run_tool expect match)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL expect OR NOT "${out}${err}" MATCHES "${match}")
    string(JOIN " " command ${ARGN})
    message(FATAL_ERROR "orbelin-tool ${command}: status ${status}, expected ${expect}\n${out}${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()
