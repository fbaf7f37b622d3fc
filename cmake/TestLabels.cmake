# `ctest -L fast` is the inner loop: every test but the window's smoke tests, which start a
# display server each and run one after another. Each folder of tests labels the tests it adds.
#
#   spritewerk_label_tests(LABEL)  adds LABEL to every test added so far in this folder
function(spritewerk_label_tests label)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY LABELS ${label})
  endif()
endfunction()
