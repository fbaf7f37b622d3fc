# One command test of the converter: makes the fixture files in a fresh folder, runs
# spritewerk-convert there with ARGS (separated by "|"), and checks its exit status, that its
# standard error is exactly the line STDERR (nothing when STDERR is empty), that its standard
# output matches STDOUT (a regular expression, when given), and that the files of FILES exist and
# those of NO_FILES do not.
#
#   cmake -DCONVERT=FILE -DFIXTURES=FILE -DWORK=DIR -DARGS=a|b -DEXIT=N -DSTDERR=LINE
#         [-DSTDOUT=REGEX] [-DFILES=a|b] [-DNO_FILES=a|b] -P RunConvert.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${FIXTURES} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the fixture files could not be made (${status})")
endif()

string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${CONVERT} ${args} WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(expected_err "")
if(NOT STDERR STREQUAL "")
  set(expected_err "${STDERR}\n")
endif()
if(NOT status STREQUAL EXIT)
  message(FATAL_ERROR "spritewerk-convert ${args}: status ${status}, expected ${EXIT}\n${err}")
endif()
if(NOT err STREQUAL expected_err)
  message(FATAL_ERROR "spritewerk-convert ${args}: stderr\n  \"${err}\"\nexpected\n  \"${expected_err}\"")
endif()
if(DEFINED STDOUT AND NOT STDOUT STREQUAL "" AND NOT out MATCHES "${STDOUT}")
  message(FATAL_ERROR "spritewerk-convert ${args}: stdout\n${out}\ndoes not match ${STDOUT}")
endif()
string(REPLACE "|" ";" files "${FILES}")
foreach(name ${files})
  if(NOT EXISTS ${WORK}/${name})
    message(FATAL_ERROR "spritewerk-convert ${args} left no ${name}")
  endif()
endforeach()
string(REPLACE "|" ";" files "${NO_FILES}")
foreach(name ${files})
  if(EXISTS ${WORK}/${name})
    message(FATAL_ERROR "spritewerk-convert ${args} wrote ${name}")
  endif()
endforeach()
