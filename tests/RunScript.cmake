# Runs one headless script in a fresh, empty folder that becomes drive C. A script may name the
# exit status it expects in a line "# expect-exit N" (default 0).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(expected 0)
file(STRINGS ${SCRIPT} lines REGEX "^# expect-exit [0-9]+")
if(lines)
  list(GET lines 0 line)
  string(REGEX REPLACE "^# expect-exit ([0-9]+).*" "\\1" expected "${line}")
endif()
execute_process(
  COMMAND ${SPRITEWERK} --headless --script ${SCRIPT} --data-dir ${DATA}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status)
if(NOT "${status}" STREQUAL "${expected}")
  message(FATAL_ERROR "${SCRIPT}: exit status ${status}, expected ${expected}")
endif()
