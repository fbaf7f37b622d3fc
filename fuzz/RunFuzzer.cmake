# Runs one fuzz target for a fixed number of executions from its seed corpus, with a fixed seed so
# that a failure shows again on the next run. New inputs go to a scratch folder, never into the
# corpus kept in the repository; a crash leaves its input there too, and fails the test.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/found)
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -print_final_stats=1 -artifact_prefix=${WORK}/
    ${WORK}/found ${CORPUS}
  RESULT_VARIABLE status)
if(NOT "${status}" STREQUAL "0")
  message(FATAL_ERROR "${FUZZER}: status ${status}; the input is in ${WORK}")
endif()
