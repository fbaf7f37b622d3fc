# Builds the Debian package from the build folder and checks it with dpkg-deb: its name and
# fields, runtime dependencies taken from the linked libraries only, exactly the files an
# installation needs with the owners and modes Debian expects, a menu entry that validates and
# names a program and an icon the package holds, and a manual page groff reads without a warning.
#
#   cmake -DCPACK=FILE -DCONFIG=CPackConfig.cmake -DWORK=DIR -DVERSION=X.Y.Z
#         -DDPKG_DEB=FILE -DDESKTOP_FILE_VALIDATE=FILE -DGROFF=FILE -DICON_SIZES="16;24;..."
#         -P PackageContents.cmake

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

foreach(tool DPKG_DEB DESKTOP_FILE_VALIDATE GROFF)
  if(NOT EXISTS "${${tool}}")
    message(FATAL_ERROR "${tool} was not found when the build was configured; ./dev installs it")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
run("cpack -G DEB" ${CPACK} -G DEB --config ${CONFIG} -B ${WORK})
file(GLOB packages ${WORK}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages, not one: ${packages}")
endif()
list(GET packages 0 package)
run("dpkg-deb --field" ${DPKG_DEB} --field ${package} Architecture)
string(STRIP "${out}" architecture)
get_filename_component(name ${package} NAME)
if(NOT name STREQUAL "spritewerk_${VERSION}_${architecture}.deb")
  message(FATAL_ERROR "the package is called ${name}")
endif()

function(expect_field field expected)
  run("dpkg-deb --field ${field}" ${DPKG_DEB} --field ${package} ${field})
  string(STRIP "${out}" value)
  if(NOT value STREQUAL expected)
    message(FATAL_ERROR "${field}: \"${value}\", expected \"${expected}\"")
  endif()
endfunction()
expect_field(Package spritewerk)
expect_field(Version ${VERSION})
expect_field(Section graphics)

# The libraries the programs link, and none of the packages only a build needs.
run("dpkg-deb --field Depends" ${DPKG_DEB} --field ${package} Depends)
set(depends "${out}")
foreach(library libc6 libstdc\\+\\+6 libsdl2-2\\.0-0 libpng16-16 libgif7)
  if(NOT depends MATCHES "(^|, )${library}( |,|$)")
    message(FATAL_ERROR "Depends lacks ${library}: ${depends}")
  endif()
endforeach()
if(depends MATCHES "-dev( |,|$)|cmake|gtest|benchmark|xvfb")
  message(FATAL_ERROR "Depends names a build-time package: ${depends}")
endif()

# Every file with its mode and owner; directories are left to dpkg.
run("dpkg-deb --contents" ${DPKG_DEB} --contents ${package})
string(REPLACE "\n" ";" lines "${out}")
set(files)
foreach(line IN LISTS lines)
  if(line MATCHES "^(-[^ ]+) ([^ ]+) +[0-9]+ [^ ]+ [^ ]+ (.+)$")
    list(APPEND files "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3}")
  elseif(line MATCHES "^d[^ ]+ ([^ ]+) " AND NOT CMAKE_MATCH_1 STREQUAL "root/root")
    message(FATAL_ERROR "a folder not owned by root: ${line}")
  elseif(line MATCHES "^[^d-]")
    message(FATAL_ERROR "neither a file nor a folder: ${line}")
  endif()
endforeach()
set(expected
  "-rwxr-xr-x root/root ./usr/bin/spritewerk"
  "-rwxr-xr-x root/root ./usr/bin/spritewerk-convert"
  "-rw-r--r-- root/root ./usr/share/applications/spritewerk.desktop"
  "-rw-r--r-- root/root ./usr/share/doc/spritewerk/README.md"
  "-rw-r--r-- root/root ./usr/share/doc/spritewerk/copyright"
  "-rw-r--r-- root/root ./usr/share/man/man1/spritewerk.1.gz"
  "-rw-r--r-- root/root ./usr/share/man/man1/spritewerk-convert.1.gz"
  "-rw-r--r-- root/root ./usr/share/spritewerk/SWPATS.SW"
  "-rw-r--r-- root/root ./usr/share/spritewerk/SWTITLE1.SW"
  "-rw-r--r-- root/root ./usr/share/spritewerk/SWTITLE2.SW"
  "-rw-r--r-- root/root ./usr/share/spritewerk/USERPATS.PAT")
foreach(size ${ICON_SIZES})
  list(APPEND expected
    "-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/spritewerk.png")
endforeach()
list(SORT files)
list(SORT expected)
if(NOT files STREQUAL expected)
  string(REPLACE ";" "\n  " files "${files}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "the package holds\n  ${files}\nnot\n  ${expected}")
endif()

run("dpkg-deb --extract" ${DPKG_DEB} --extract ${package} ${WORK}/root)
set(root ${WORK}/root)
set(entry ${root}/usr/share/applications/spritewerk.desktop)
run("desktop-file-validate" ${DESKTOP_FILE_VALIDATE} ${entry})
if(NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate finds fault with the menu entry:\n${out}${err}")
endif()
file(STRINGS ${entry} exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
if(NOT EXISTS ${root}/usr/bin/${program})
  message(FATAL_ERROR "the menu entry starts \"${program}\", which the package lacks")
endif()
file(STRINGS ${entry} icon REGEX "^Icon=")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
if(NOT EXISTS ${root}/usr/share/icons/hicolor/48x48/apps/${icon}.png)
  message(FATAL_ERROR "the menu entry's icon \"${icon}\" is not in the package")
endif()

foreach(page spritewerk spritewerk-convert)
  execute_process(COMMAND gzip -dc ${root}/usr/share/man/man1/${page}.1.gz
    OUTPUT_FILE ${WORK}/${page}.1 RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the manual page of ${page} does not unpack")
  endif()
  run("groff" ${GROFF} -man -Tutf8 -ww -z ${WORK}/${page}.1)
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "groff warns about the manual page of ${page}:\n${err}")
  endif()
endforeach()

# The editor's manual page lists every key the window's F1 help shows: both come from the one list
# that `spritewerk --keys` prints.
run("spritewerk --keys" ${root}/usr/bin/spritewerk --keys)
string(REPLACE ";" "\\;" out "${out}")
string(REPLACE "\n" ";" key_lines "${out}")
file(READ ${WORK}/spritewerk.1 page)
set(listed 0)
foreach(line IN LISTS key_lines)
  if(line MATCHES "^  ([^ ]+( [^ ]+)*)  +(.+)$")
    string(FIND "${page}" ".TP\n\\fB${CMAKE_MATCH_1}\\fR\n${CMAKE_MATCH_3}\n" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "the manual page lacks the keys \"${CMAKE_MATCH_1}\"")
    endif()
    math(EXPR listed "${listed} + 1")
  endif()
endforeach()
if(listed LESS 10)
  message(FATAL_ERROR "spritewerk --keys lists only ${listed} keys")
endif()
