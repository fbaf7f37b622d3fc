# The module ladder. Each folder of the program is one library, and a library sees the headers of
# its own folder and of the libraries it links, nothing else: its include directory holds a single
# link named like the folder, so "core/Editor.h" is found only by code that links spritewerk_core.
# An include up the ladder therefore fails to compile instead of quietly tying two folders together.
#
#   spritewerk_module(FOLDER [USES library...] [SOURCES extra...])
function(spritewerk_module folder)
  cmake_parse_arguments(MODULE "" "" "USES;SOURCES" ${ARGN})
  set(target spritewerk_${folder})
  set(root ${CMAKE_BINARY_DIR}/ladder/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  if(sources OR MODULE_SOURCES)
    add_library(${target} STATIC ${sources} ${MODULE_SOURCES})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${MODULE_USES})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${MODULE_USES})
  endif()
endfunction()
