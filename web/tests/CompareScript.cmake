# Runs one headless script with the browser build's driver under node and, when NATIVE names the
# native program, with that too, each in a fresh, empty folder as drive C. Both must end with the
# status the script names ("# expect-exit N", default 0) and leave the same files, byte for byte:
# the snaps, dumps and saved files of the one are those of the other.
file(REMOVE_RECURSE ${WORK})
set(expected 0)
file(STRINGS ${SCRIPT} lines REGEX "^# expect-exit [0-9]+")
if(lines)
  list(GET lines 0 line)
  string(REGEX REPLACE "^# expect-exit ([0-9]+).*" "\\1" expected "${line}")
endif()

function(run name)
  file(MAKE_DIRECTORY ${WORK}/${name})
  execute_process(COMMAND ${ARGN} --headless --script ${SCRIPT} --data-dir ${DATA}
    WORKING_DIRECTORY ${WORK}/${name} RESULT_VARIABLE status)
  if(NOT "${status}" STREQUAL "${expected}")
    message(FATAL_ERROR "${SCRIPT}: ${name}: exit status ${status}, expected ${expected}")
  endif()
endfunction()

run(web ${NODE} ${SPRITEWERK})
if(NOT NATIVE)
  return()
endif()
run(native ${NATIVE})
file(GLOB_RECURSE web_files LIST_DIRECTORIES true RELATIVE ${WORK}/web ${WORK}/web/*)
file(GLOB_RECURSE native_files LIST_DIRECTORIES true RELATIVE ${WORK}/native ${WORK}/native/*)
list(SORT web_files)
list(SORT native_files)
if(NOT "${web_files}" STREQUAL "${native_files}")
  message(FATAL_ERROR "${SCRIPT}: the browser build left [${web_files}], the native [${native_files}]")
endif()
foreach(file ${web_files})
  if(IS_DIRECTORY ${WORK}/web/${file})
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/web/${file}
    ${WORK}/native/${file} RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${SCRIPT}: ${file} differs between the browser build and the native")
  endif()
endforeach()
