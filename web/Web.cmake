# The browser build, configured with Emscripten's toolchain (`./dev web`). Every library is built
# once; the programs that run under node (the headless driver, the converter and the build's own
# data tools) see the host's files directly, the page sees the browser's (web/CMakeLists.txt).

set(SPRITEWERK_WEB_DEPS "" CACHE PATH "zlib, libpng and giflib built by web/build-deps.sh")
if(NOT SPRITEWERK_WEB_DEPS)
  message(FATAL_ERROR "the browser build needs -DSPRITEWERK_WEB_DEPS=DIR (web/build-deps.sh DIR)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${SPRITEWERK_WEB_DEPS})
set(ZLIB_ROOT ${SPRITEWERK_WEB_DEPS})
set(ZLIB_INCLUDE_DIR ${SPRITEWERK_WEB_DEPS}/include)
set(ZLIB_LIBRARY ${SPRITEWERK_WEB_DEPS}/lib/libz.a)
set(PNG_PNG_INCLUDE_DIR ${SPRITEWERK_WEB_DEPS}/include)
set(PNG_LIBRARY ${SPRITEWERK_WEB_DEPS}/lib/libpng.a)
set(GIF_INCLUDE_DIR ${SPRITEWERK_WEB_DEPS}/include)
set(GIF_LIBRARY ${SPRITEWERK_WEB_DEPS}/lib/libgif.a)

# The headless driver ends a run by unwinding the editor's stack, so C++ exceptions stay on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=8MB)

find_program(SPRITEWERK_NODE node REQUIRED)

# A program run under node on the host's own files. Its wasm is loaded synchronously: the
# asynchronous loader would fetch the file, which node's fetch cannot do from a path.
function(spritewerk_node_program target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1
    -sENVIRONMENT=node)
endfunction()

function(spritewerk_web_targets)
  foreach(program spritewerk spritewerk-convert spritewerk_make_data_files
      spritewerk_make_font_tables spritewerk_make_icons)
    spritewerk_node_program(${program})
  endforeach()
  add_subdirectory(${CMAKE_SOURCE_DIR}/web/tests ${CMAKE_BINARY_DIR}/web-tests)
endfunction()
