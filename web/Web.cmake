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

# The page: the editor on the page's platform (web/), its blocking waits compiled with
# asynchronous unwinding so that each rest of the clock lets the browser run, the start-up data
# files built in and drive C kept in IndexedDB. It goes to site/ with its page, ready for any
# static web server.
function(spritewerk_page)
  set(site ${CMAKE_BINARY_DIR}/site)
  add_executable(spritewerk_page web/Main.cpp)
  target_link_libraries(spritewerk_page PRIVATE spritewerk_shell spritewerk_web)
  set_target_properties(spritewerk_page PROPERTIES OUTPUT_NAME spritewerk
    RUNTIME_OUTPUT_DIRECTORY ${site})
  set(embedded)
  foreach(file SWTITLE1.SW SWTITLE2.SW SWPATS.SW USERPATS.PAT)
    list(APPEND embedded "SHELL:--embed-file ${SPRITEWERK_DATA_OUTPUT}/${file}@/data/${file}")
  endforeach()
  target_link_options(spritewerk_page PRIVATE -sENVIRONMENT=web -sASYNCIFY
    -sASYNCIFY_IMPORTS=sw_page_rest -sASYNCIFY_STACK_SIZE=1048576 -lidbfs.js
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/page.js"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/archive.js"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/leaving.js" ${embedded})
  set_property(TARGET spritewerk_page APPEND PROPERTY LINK_DEPENDS
    ${CMAKE_SOURCE_DIR}/web/page.js ${CMAKE_SOURCE_DIR}/web/archive.js
    ${CMAKE_SOURCE_DIR}/web/leaving.js)
  add_dependencies(spritewerk_page spritewerk_data)
  add_custom_command(TARGET spritewerk_page POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${site}/index.html)
endfunction()

# The converter for the page's "Download" as PNG, sheet, GIF or BASIC program: the same program as
# on the command line, loaded by the page when first asked for, a fresh instance for each run on
# files the page hands it.
function(spritewerk_page_converter)
  add_executable(spritewerk_page_convert convert/Main.cpp)
  target_link_libraries(spritewerk_page_convert PRIVATE spritewerk_convert)
  target_compile_definitions(spritewerk_page_convert PRIVATE SPRITEWERK_VERSION="${PROJECT_VERSION}")
  set_target_properties(spritewerk_page_convert PROPERTIES OUTPUT_NAME spritewerk-convert
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site)
  target_link_options(spritewerk_page_convert PRIVATE -sENVIRONMENT=web -sMODULARIZE=1
    -sEXPORT_NAME=SpritewerkConvert -sINVOKE_RUN=0 -sFORCE_FILESYSTEM=1
    -sEXPORTED_RUNTIME_METHODS=callMain,FS)
endfunction()

function(spritewerk_web_targets)
  foreach(program spritewerk spritewerk-convert spritewerk_make_data_files
      spritewerk_make_font_tables spritewerk_make_icons)
    spritewerk_node_program(${program})
  endforeach()
  spritewerk_page()
  spritewerk_page_converter()
  add_subdirectory(${CMAKE_SOURCE_DIR}/web/tests ${CMAKE_BINARY_DIR}/web-tests)
endfunction()
