# The content commands of orbelin-tool end to end on the sample grammar:
# cmake -DTOOL=... -DSOURCE_DIR=... -DWORK=... -P tool_test.cmake
set(sample ${SOURCE_DIR}/tests/grammar/sample.gra)
include(${SOURCE_DIR}/cmake/OrbelinToolTest.cmake)

# Generation from the source shows both variants of the statement, the
# linked parameter pairs and the computed answer.
run_tool(0 "\"kind\":0" generate --source --json --seed 3 --times 2 --key ${keys} ${sample})
string(REGEX MATCHALL "\"value\":\"(7|9|11)\"" values "${output}")
list(LENGTH values count)
if(NOT count EQUAL 2 OR NOT output MATCHES "Найдите" OR NOT output MATCHES "Вычислите"
   OR NOT output MATCHES "\"statement\":.*\"solution\":.*\"answer_spec\":.*\"answers\":.*\"definitions\":")
  message(FATAL_ERROR "unexpected tasks:\n${output}")
endif()

# Enciphered and deciphered again, the body is the source.
run_tool(0 "" encipher --key ${keys} ${sample} ${WORK}/tree/Gra/sample.gra)
run_tool(0 "^ORBELIN-GRAMMAR-001" decipher --key ${keys} ${WORK}/tree/Gra/sample.gra)
run_tool(0 "" decipher --body --key ${keys} ${WORK}/tree/Gra/sample.gra)
file(READ ${sample} source)
if(NOT "${output}\n" STREQUAL "${source}")
  message(FATAL_ERROR "deciphered body differs from the source:\n${output}")
endif()
run_tool(0 "rule 11  kind 8  link 10  variants 3" rules --data ${WORK}/tree --key ${keys} "Gra\\sample.gra")

# A sound tree passes lint; a missing help file and a bad heading fail it.
file(COPY ${keys} DESTINATION ${WORK}/tree)
file(RENAME ${WORK}/tree/keys.txt ${WORK}/tree/Keys.txt)
run_tool(0 "" encipher ${sample} ${WORK}/tree/HelpForTeam/s.hlp)
set(sound "version: 10|Математика\n[exam]\n0 Экзамен\n  1 A01 Сумма\n    gra: Gra\\sample.gra\n[training]\n1 A01 Сумма\n  help: s.hlp\n  gra: Gra\\sample.gra\n")
file(WRITE ${WORK}/tree/catalogue.txt "${sound}")
run_tool(0 "lint: 1 grammar files, 1 help files, 0 failures" lint ${WORK}/tree)

# Lint tells what the windows would: an exam without topics, a path out of
# the tree, a formula that does not lay out, a picture that does not load,
# a help file over its bound.
file(WRITE ${WORK}/tree/catalogue.txt "version: 10|Математика\n[training]\n1 A01 Сумма\n  gra: Gra\\sample.gra\n")
run_tool(1 "catalogue.txt: в разделе .exam. нет ни одной темы экзамена" lint ${WORK}/tree)
foreach(outside "gra: Gra\\..\\..\\sample.gra" "help: /etc/passwd" "help: ..\\s.hlp")
  file(WRITE ${WORK}/tree/catalogue.txt "version: 10|Математика\n[training]\n1 A01 Сумма\n  ${outside}\n")
  run_tool(1 "Строка 4: путь ведёт за пределы дерева данных" lint ${WORK}/tree)
endforeach()
file(WRITE ${WORK}/tree/catalogue.txt "${sound}")
# A build without the windows lays no text out and says so.
run_tool(0 "" lint ${WORK}/tree)
if(NOT output MATCHES "texts not laid out")
  foreach(case "$<Graphic(a,0,0,1,1)>$|Неправильный аргумент." "$<Picture(\"none.png\")>$|Не найден файл: Picture.none.png")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 text)
    list(GET parts 1 said)
    file(WRITE ${WORK}/help.txt "Помощь ${text}\n")
    run_tool(0 "" encipher --key ${keys} ${WORK}/help.txt ${WORK}/tree/HelpForTeam/s.hlp)
    run_tool(1 "HelpForTeam.s.hlp: ${said}" lint ${WORK}/tree)
  endforeach()
endif()
string(REPEAT "Длинная помощь. " 20000 long)
file(WRITE ${WORK}/help.txt "${long}")
run_tool(0 "" encipher --key ${keys} ${WORK}/help.txt ${WORK}/tree/HelpForTeam/s.hlp)
run_tool(1 "HelpForTeam.s.hlp: Файл помощи больше 256 КБ." lint ${WORK}/tree)
run_tool(0 "" encipher ${sample} ${WORK}/tree/HelpForTeam/s.hlp)
file(APPEND ${WORK}/tree/catalogue.txt "x A02 Без баллов\n  help: none.hlp\n")
run_tool(1 "HelpForTeam.none.hlp: Ошибка открытия файла!" lint ${WORK}/tree)
if(NOT output MATCHES "catalogue.txt: x A02 Без баллов: Ошибка чтения баллов за тему")
  message(FATAL_ERROR "bad heading not reported:\n${output}")
endif()

# Failures: a clear message and exit status 1.
run_tool(1 "Не удалось прочитать файл" generate --source --key ${keys} ${WORK}/none.gra)
run_tool(1 "Ошибка открытия файла!" generate --key ${keys} ${WORK}/none.gra)
run_tool(1 "unknown option --bogus" generate --bogus ${sample})
run_tool(1 "Не найден файл ключей" decipher --key ${WORK}/none.txt ${sample})
