# An include that starts with ".." names a header by where it lies rather than through the ladder's
# include folders, so it would compile past the ladder. Every such include in the folders given is
# an error. Run as a script, on every build of the program and by the ladder's test:
#
#   cmake -DROOT=folder -DFOLDERS=a,b,c -P NoRelativeIncludes.cmake
string(REPLACE "," ";" folders "${FOLDERS}")
set(found "")
foreach(folder ${folders})
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]\\.\\.")
    foreach(line ${lines})
      string(STRIP "${line}" line)
      file(RELATIVE_PATH name ${ROOT} ${file})
      string(APPEND found "\n  ${name}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "An include may not start with \"..\"; name the header by its folder:${found}")
endif()
