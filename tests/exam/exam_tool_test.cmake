# orbelin-tool exam and the exam checks of lint on the small exam trees:
# cmake -DTOOL=... -DSOURCE_DIR=... -DWORK=... -DDATA=<exam-test-data> -P exam_tool_test.cmake
include(${SOURCE_DIR}/cmake/OrbelinToolTest.cmake)

# Three exams: the three grammars of A01 come once each; "+Gra\prod.gra" is
# loaded without its sign; the expected answers are printed.
run_tool(0 "=== exam 3" exam --data ${DATA}/math --seed 4 --times 3)
string(REGEX MATCHALL "A01  Gra.sum[123].gra  [578]" a01 "${output}")
list(SORT a01)
if(NOT a01 STREQUAL "A01  Gra\\sum1.gra  5;A01  Gra\\sum2.gra  8;A01  Gra\\sum3.gra  7"
   OR NOT output MATCHES "B01  Gra.prod.gra  12")
  message(FATAL_ERROR "no rotation over three exams:\n${output}")
endif()
run_tool(0 "\"code\":\"A02\",\"grammar\":\"Gra\\\\\\\\choice.gra\",\"kind\":0,\"expected\":\"9\"" exam --data ${DATA}/math --json)

# In the Russian tree the tasks after A28 share its text.
run_tool(0 "" exam --data ${DATA}/russian --times 2)
string(REGEX MATCHALL "text[12]" texts "${output}")
if(NOT texts STREQUAL "text1;text1;text1;text2;text2;text2" AND NOT texts STREQUAL "text2;text2;text2;text1;text1;text1")
  message(FATAL_ERROR "tasks after A28 on another text:\n${output}")
endif()

# lint: a sound exam tree passes; every exam fault is reported.
run_tool(0 "0 failures" lint ${DATA}/russian)
file(COPY ${DATA}/russian/ DESTINATION ${WORK}/tree)
file(APPEND ${WORK}/tree/catalogue.txt
  "  1 B05 Без грамматик\n  1 X01 Нет в тренировке\n    gra: Gra\\A28text1.gra\n"
  "  1 A01 Ударение\n    gra: Gra\\stress1.gra\n    gra: Gra\\stress2.gra\n  1 C01 Другое имя\n    gra: Gra\\C01text1.gra\n    gra: Gra\\C01text2.gra\n")
run_tool(1 "" lint ${WORK}/tree)
foreach(fault
    "1 B05 Без грамматик: у темы экзамена нет ни одной грамматики"
    "1 X01 Нет в тренировке: кода темы экзамена нет в дереве тренировки"
    "1 A01 Ударение: заголовок темы экзамена повторяется"
    "1 C01 Другое имя: код темы экзамена повторяется"
    "1 X01 Нет в тренировке: грамматик меньше, чем у первой темы A28 .2.")
  if(NOT output MATCHES "${fault}")
    message(FATAL_ERROR "lint did not report \"${fault}\":\n${output}")
  endif()
endforeach()
