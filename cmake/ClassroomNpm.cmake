# The teacher's page takes its chart library from npm at build time, and its
# browser tests drive Debian's Chromium with puppeteer-core: both installed
# into the build folder at the versions of the lock file, never fetched by
# the page or the browser.
find_program(ORBELIN_NPM npm REQUIRED)
set(ORBELIN_NPM_DIR ${CMAKE_BINARY_DIR}/npm)
set(npm_lock ${CMAKE_SOURCE_DIR}/cmake/npm/package-lock.json)
set(npm_stamp ${ORBELIN_NPM_DIR}/node_modules/.package-lock.json)
if(NOT EXISTS ${npm_stamp} OR ${npm_lock} IS_NEWER_THAN ${npm_stamp})
  file(MAKE_DIRECTORY ${ORBELIN_NPM_DIR})
  file(COPY ${CMAKE_SOURCE_DIR}/cmake/npm/package.json ${npm_lock} DESTINATION ${ORBELIN_NPM_DIR})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PUPPETEER_SKIP_DOWNLOAD=1
      ${ORBELIN_NPM} ci --no-audit --no-fund --loglevel=error
    WORKING_DIRECTORY ${ORBELIN_NPM_DIR} RESULT_VARIABLE npm_result)
  if(NOT npm_result EQUAL 0)
    message(FATAL_ERROR "npm ci in ${ORBELIN_NPM_DIR} failed")
  endif()
endif()
set(ORBELIN_CHART_JS ${ORBELIN_NPM_DIR}/node_modules/chart.js/dist/chart.umd.min.js)
