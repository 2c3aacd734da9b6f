# orbelin-tool worksheet end to end on the staged math tree:
# cmake -DTOOL=... -DSOURCE_DIR=... -DWORK=... -DDATA=... -P worksheet_test.cmake
include(${SOURCE_DIR}/cmake/OrbelinToolTest.cmake)

function(page_count file result)
  file(STRINGS ${file} pages REGEX "/Type /Page$")
  list(LENGTH pages count)
  set(${result} ${count} PARENT_SCOPE)
endfunction()

# The same seed gives the same file; another seed other tasks.
foreach(name a b)
  run_tool(0 "" worksheet --seed 7 --variants 2 --exam --data ${DATA} --out ${WORK}/${name}.pdf)
endforeach()
run_tool(0 "" worksheet --seed 8 --variants 2 --exam --data ${DATA} --out ${WORK}/c.pdf)
file(SHA256 ${WORK}/a.pdf a)
file(SHA256 ${WORK}/b.pdf b)
file(SHA256 ${WORK}/c.pdf c)
if(NOT a STREQUAL b)
  message(FATAL_ERROR "one seed, two different files")
endif()
if(a STREQUAL c)
  message(FATAL_ERROR "two seeds, one file")
endif()

# Short variants of named topics: a page each, then a key page each.
run_tool(0 "" worksheet --seed 3 --variants 3 --topic B04 --topic A01 --data ${DATA} --out ${WORK}/topics.pdf)
page_count(${WORK}/topics.pdf pages)
if(NOT pages EQUAL 6)
  message(FATAL_ERROR "3 variants of two short tasks gave ${pages} pages, expected 6")
endif()

run_tool(1 "Нет темы Z99" worksheet --topic Z99 --data ${DATA} --out ${WORK}/none.pdf)
run_tool(1 "give either --exam or one or more --topic CODE" worksheet --data ${DATA} --out ${WORK}/none.pdf)
if(EXISTS ${WORK}/none.pdf)
  message(FATAL_ERROR "a failed worksheet left a file")
endif()

# A picture that does not load fails the worksheet with the trainer's message.
file(COPY ${DATA}/ DESTINATION ${WORK}/broken)
file(GLOB pictures ${WORK}/broken/Picture/*.png)
foreach(picture ${pictures})
  file(WRITE ${picture} "")
endforeach()
run_tool(1 "Не найден файл: Picture.triangle.png" worksheet --seed 3 --variants 4 --topic B09 --data ${WORK}/broken
         --out ${WORK}/broken.pdf)
if(EXISTS ${WORK}/broken.pdf)
  message(FATAL_ERROR "a worksheet with a broken picture left a file")
endif()
