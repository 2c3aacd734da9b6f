# orbelin-tool check, and lint's judging of the expected answer, end to end:
# cmake -DTOOL=... -DSOURCE_DIR=... -DWORK=... -P check_command_test.cmake
set(here ${SOURCE_DIR}/tests/answer)
include(${SOURCE_DIR}/cmake/OrbelinToolTest.cmake)

set(check check --source --key ${keys})
run_tool(0 "^Задача решена верно\n$" ${check} ${here}/values.gra "0,666")
run_tool(0 "^Задача решена неверно.\n$" ${check} ${here}/values.gra "-1")
run_tool(1 "Деление на ноль." ${check} ${here}/values.gra "1/0")
run_tool(0 "Задача решена неверно." ${check} --edition "Русский язык" ${here}/values.gra "0,6660")
run_tool(0 "Задача решена верно" ${check} --edition "Русский язык" ${here}/values.gra "0 , 666")
run_tool(1 "takes 1 answer texts, 2 given" ${check} ${here}/values.gra 1 2)
# An essay is kept, not judged.
run_tool(0 "^Сочинение сохранено.\n$" ${check} ${SOURCE_DIR}/content/russian/Gra/C01/text1.gra "Два предложения. Вот.")
run_tool(0 "Задача решена верно" ${check} ${here}/matching.gra 1 2 1)
run_tool(0 "Задача решена неверно." ${check} ${here}/matching.gra 2 1 1)
run_tool(0 "Задача решена неверно." ${check} ${here}/no_right_option.gra 2)

# The same verdicts and messages in every locale a learner's desktop may
# have; a sign typed as the typographic minus is a minus.
foreach(locale C.UTF-8 en_US.UTF-8 ru_RU.UTF-8)
  set(ENV{LC_ALL} ${locale})
  run_tool(0 "^Задача решена верно\n$" ${check} ${here}/values.gra "0,666")
  run_tool(0 "^Задача решена верно\n$" ${check} ${here}/values.gra "0.666")
  run_tool(0 "^Задача решена верно\n$" ${check} ${here}/values.gra "−0,666+1.332")
  run_tool(0 "^Задача решена верно\n$" ${check} ${here}/values.gra "1–0,334")
  run_tool(0 "^2.5\n$" calc "5/2")
  run_tool(1 "^character \"√\" \\(U\\+221A\\) has no CP1251 form\n$" calc "√2")
endforeach()
unset(ENV{LC_ALL})

# Without --edition the data tree's catalogue decides the subject, as in the trainer.
file(MAKE_DIRECTORY ${WORK}/russian/Gra)
file(COPY_FILE ${keys} ${WORK}/russian/Keys.txt)
file(WRITE ${WORK}/russian/catalogue.txt "version: 180|Русский язык\n[training]\n1 A01 Слова\n  gra: Gra\\v.gra\n")
run_tool(0 "" encipher --key ${keys} ${here}/values.gra ${WORK}/russian/Gra/v.gra)
run_tool(0 "Задача решена неверно." check --data ${WORK}/russian "Gra\\v.gra" "0,6660")
run_tool(0 "Задача решена верно" check --data ${WORK}/russian "Gra\\v.gra" "0 , 666")
run_tool(0 "Задача решена неверно." check ${WORK}/russian/Gra/v.gra "0,6660")
run_tool(0 "Задача решена верно" check --edition "Математика" --data ${WORK}/russian "Gra\\v.gra" "0,6660")

# lint accepts a task that takes its own answer and reports one that does not.
file(COPY_FILE ${keys} ${WORK}/tree/Keys.txt)
# A folder reads as a file that cannot be opened.
run_tool(1 "^Ошибка открытия файла!\n$" decipher --data ${WORK}/tree "HelpForTeam\\")
run_tool(0 "" encipher --key ${keys} ${here}/matching.gra ${WORK}/tree/Gra/m.gra)
run_tool(0 "" encipher --key ${keys} ${here}/no_right_option.gra ${WORK}/tree/Gra/n.gra)
run_tool(0 "" encipher --key ${keys} ${here}/values.gra ${WORK}/tree/HelpForTeam/h.hlp)
file(WRITE ${WORK}/tree/catalogue.txt "version: 10|Математика\n[training]\n1 A01 Группы\n  help: h.hlp\n  gra: Gra\\m.gra\n")
run_tool(0 "0 failures" lint ${WORK}/tree)
file(APPEND ${WORK}/tree/catalogue.txt "1 A02 Выбор\n  help: h.hlp\n  gra: Gra\\n.gra\n")
run_tool(1 "Gra.n.gra: задача 1: ожидаемый ответ не принят: Задача решена неверно." lint ${WORK}/tree)
