# Makes a program's manual page from a template and the program's own --help and --version, so the
# options it lists are always the ones the program takes.
#
#   cmake -DPROGRAM=FILE -DTEMPLATE=FILE.1.in -DOUTPUT=FILE.1 -P ManualPage.cmake
#
# The template holds @VERSION@ (the first line --version prints), @SYNOPSIS@ (from the "Usage:"
# line) and @OPTIONS@ (one tagged paragraph for every option line of --help, continuation lines
# joined to it), and may hold @COMMANDS@ (the same for every command line of --help: a lower-case
# word and what it takes, indented as an option is), and @KEYS@ (from --keys: one tagged paragraph
# for every indented line, the keys, two or more blanks, and what they do).

function(run_program option output)
  execute_process(COMMAND ${PROGRAM} ${option} OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${option} ended with status ${status}")
  endif()
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

# Text for a roff line: backslashes doubled as roff wants them, and a line that would start with a
# control character made plain.
function(roff_text text output)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

# An option as it is typed: the name in bold with real minus signs, its value in italics.
function(roff_option words output)
  string(REGEX MATCH "^([^ ]+)( (.+))?$" ignored "${words}")
  string(REPLACE "-" "\\-" name "${CMAKE_MATCH_1}")
  set(result "\\fB${name}\\fR")
  if(NOT "${CMAKE_MATCH_3}" STREQUAL "")
    set(result "${result} \\fI${CMAKE_MATCH_3}\\fR")
  endif()
  set(${output} "${result}" PARENT_SCOPE)
endfunction()

run_program(--version version_text)
string(REGEX MATCH "^[^\n]+" VERSION "${version_text}")
run_program(--help help)

string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(SYNOPSIS "")
set(OPTIONS "")
set(COMMANDS "")
set(count 0)
set(joining "")
foreach(line IN LISTS lines)
  if(line MATCHES "^Usage: ([^ ]+)(.*)$")
    roff_text("${CMAKE_MATCH_2}" rest)
    string(STRIP "${rest}" rest)
    set(SYNOPSIS ".B ${CMAKE_MATCH_1}\n${rest}")
  elseif(line MATCHES "^  (-[^ ]+( [^ ]+)?)  +(.+)$")
    set(text "${CMAKE_MATCH_3}")
    roff_option("${CMAKE_MATCH_1}" tag)
    roff_text("${text}" text)
    string(APPEND OPTIONS ".TP\n${tag}\n${text}\n")
    math(EXPR count "${count} + 1")
    set(joining OPTIONS)
  elseif(line MATCHES "^  ([a-z]+( [^ ]+)*)  +(.+)$")
    set(text "${CMAKE_MATCH_3}")
    roff_option("${CMAKE_MATCH_1}" tag)
    roff_text("${text}" text)
    string(APPEND COMMANDS ".TP\n${tag}\n${text}\n")
    set(joining COMMANDS)
  elseif(line MATCHES "^    +(.+)$" AND NOT joining STREQUAL "")
    roff_text("${CMAKE_MATCH_1}" text)
    string(APPEND ${joining} "${text}\n")
  endif()
endforeach()
if(SYNOPSIS STREQUAL "" OR count EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help has no \"Usage:\" line or no option lines")
endif()
string(REGEX REPLACE "\n$" "" OPTIONS "${OPTIONS}")
string(REGEX REPLACE "\n$" "" COMMANDS "${COMMANDS}")

# The keys come from the same list the window's F1 help shows.
set(KEYS "")
file(STRINGS ${TEMPLATE} keys_lines REGEX "[@]KEYS[@]")
if(keys_lines)
  run_program(--keys keys)
  string(REPLACE ";" "\\;" keys "${keys}")
  string(REPLACE "\n" ";" lines "${keys}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^  ([^ ]+( [^ ]+)*)  +(.+)$")
      roff_text("${CMAKE_MATCH_1}" tag)
      roff_text("${CMAKE_MATCH_3}" text)
      string(APPEND KEYS ".TP\n\\fB${tag}\\fR\n${text}\n")
    endif()
  endforeach()
  if(KEYS STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} --keys lists no keys")
  endif()
  string(REGEX REPLACE "\n$" "" KEYS "${KEYS}")
endif()

configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
