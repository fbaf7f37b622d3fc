# Installs the build into a prefix, moves the whole prefix elsewhere, and starts the installed
# editor with its menu entry's command line, headless, from an empty folder unrelated to either:
# it must find its data beside itself and reach the main screen. Then, with that data folder
# taken away, the same start must fail for want of its first title file, which shows the data
# came from the moved prefix and from nowhere else. The menu entry starts the editor in the work
# folder: Spritewerk in the home folder (here one of the test's own), made on the first start,
# where the run's snap lands and not in the folder it was started from.
#
#   cmake -DBUILD=DIR -DWORK=DIR -DSCRIPT=FILE -DMISSING_SCRIPT=FILE -DVERSION=X.Y.Z
#         -DINSTALLED_DATA=DIR -P MovedInstall.cmake

function(expect_status status expected what)
  if(NOT "${status}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: status ${status}, expected ${expected}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/unrelated/empty)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/first
  RESULT_VARIABLE status OUTPUT_QUIET)
expect_status("${status}" 0 "cmake --install")
file(RENAME ${WORK}/first ${WORK}/moved)
set(prefix ${WORK}/moved)

foreach(file bin/spritewerk bin/spritewerk-convert share/spritewerk/SWTITLE1.SW
    share/spritewerk/SWTITLE2.SW share/spritewerk/SWPATS.SW share/spritewerk/USERPATS.PAT share/man/man1/spritewerk.1.gz
    share/applications/spritewerk.desktop share/icons/hicolor/48x48/apps/spritewerk.png
    share/doc/spritewerk/README.md share/doc/spritewerk/copyright
    share/man/man1/spritewerk-convert.1.gz)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the installation lacks ${file}")
  endif()
endforeach()

execute_process(COMMAND ${prefix}/bin/spritewerk --version
  OUTPUT_VARIABLE version RESULT_VARIABLE status)
expect_status("${status}" 0 "spritewerk --version")
if(NOT version STREQUAL "spritewerk ${VERSION}\n")
  message(FATAL_ERROR "spritewerk --version printed \"${version}\", not \"spritewerk ${VERSION}\"")
endif()

execute_process(COMMAND ${prefix}/bin/spritewerk-convert --version
  OUTPUT_VARIABLE version RESULT_VARIABLE status)
expect_status("${status}" 0 "spritewerk-convert --version")
if(NOT version STREQUAL "spritewerk-convert ${VERSION}\n")
  message(FATAL_ERROR "spritewerk-convert --version printed \"${version}\"")
endif()

# The menu entry's command, without the field codes a launcher would fill in, found on a PATH
# that leads to the moved prefix as it would to /usr/bin.
file(STRINGS ${prefix}/share/applications/spritewerk.desktop exec REGEX "^Exec=")
list(LENGTH exec lines)
if(NOT lines EQUAL 1)
  message(FATAL_ERROR "the menu entry needs one Exec line, not ${lines}")
endif()
string(REGEX REPLACE "^Exec=" "" exec "${exec}")
separate_arguments(command UNIX_COMMAND "${exec}")
list(FILTER command EXCLUDE REGEX "^%.$")
list(GET command 0 program)
if(NOT EXISTS ${prefix}/bin/${program})
  message(FATAL_ERROR "the menu entry starts \"${program}\", which is not in the prefix's bin/")
endif()

function(start_from_menu script expected what)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "PATH=${prefix}/bin:$ENV{PATH}" "HOME=${WORK}/home"
      ${command} --headless --script ${script}
    WORKING_DIRECTORY ${WORK}/unrelated/empty
    RESULT_VARIABLE status)
  expect_status("${status}" "${expected}" "${what}")
endfunction()

file(MAKE_DIRECTORY ${WORK}/home)
start_from_menu(${SCRIPT} 0 "the moved installation, started from its menu entry")
if(NOT EXISTS ${WORK}/home/Spritewerk/main-screen.png)
  message(FATAL_ERROR "the menu entry's start did not work in ${WORK}/home/Spritewerk")
endif()
file(GLOB strays ${WORK}/unrelated/empty/*)
if(strays)
  message(FATAL_ERROR "the menu entry's start left files where it was started: ${strays}")
endif()

if(EXISTS ${INSTALLED_DATA}/SWTITLE1.SW)
  message(STATUS "${INSTALLED_DATA} holds the data files, so the start without the moved data "
    "folder cannot tell where the data came from; that part is left out")
else()
  file(RENAME ${prefix}/share/spritewerk ${prefix}/share/spritewerk-away)
  start_from_menu(${MISSING_SCRIPT} 0 "the moved installation without its data folder")
endif()
