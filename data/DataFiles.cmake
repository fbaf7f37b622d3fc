# The start-up data files, made at build time from the readable sources under data/title and
# data/patterns, and written beside the executable.
add_executable(spritewerk_make_data_files
  ${CMAKE_CURRENT_SOURCE_DIR}/MakeDataFiles.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/PatternSource.cpp)
target_include_directories(spritewerk_make_data_files PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(spritewerk_make_data_files PRIVATE spritewerk_formats)
set_target_properties(spritewerk_make_data_files PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

set(data_sources
  ${CMAKE_CURRENT_SOURCE_DIR}/title/SWTITLE1.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/title/SWTITLE2.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/patterns/library.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/patterns/user.txt)
set(data_files
  ${SPRITEWERK_DATA_OUTPUT}/SWTITLE1.SW
  ${SPRITEWERK_DATA_OUTPUT}/SWTITLE2.SW
  ${SPRITEWERK_DATA_OUTPUT}/SWPATS.SW
  ${SPRITEWERK_DATA_OUTPUT}/USERPATS.PAT)
add_custom_command(
  OUTPUT ${data_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SPRITEWERK_DATA_OUTPUT}
  COMMAND spritewerk_make_data_files ${CMAKE_CURRENT_SOURCE_DIR} ${SPRITEWERK_DATA_OUTPUT}
  DEPENDS spritewerk_make_data_files ${data_sources}
  COMMENT "Making the start-up data files from data/title and data/patterns"
  VERBATIM)
add_custom_target(spritewerk_data ALL DEPENDS ${data_files})
install(FILES ${data_files} DESTINATION ${SPRITEWERK_INSTALL_DATADIR})
