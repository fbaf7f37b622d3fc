# The code page 437 glyphs: data/fonts/*.txt are the sources people edit; a host tool turns them
# into C++ tables at build time. The tables are compiled here, beside the command that makes
# them, so that every generator knows the rule; the platform library takes the objects.
add_executable(spritewerk_make_font_tables ${CMAKE_CURRENT_SOURCE_DIR}/MakeFontTables.cpp)
set_target_properties(spritewerk_make_font_tables PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

set(SPRITEWERK_FONT_TABLES ${CMAKE_BINARY_DIR}/generated/FontTables.cpp)
set(font_glyphs_8 ${CMAKE_CURRENT_SOURCE_DIR}/fonts/cp437-8x8.txt)
set(font_glyphs_14 ${CMAKE_CURRENT_SOURCE_DIR}/fonts/cp437-8x14.txt)
add_custom_command(
  OUTPUT ${SPRITEWERK_FONT_TABLES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND spritewerk_make_font_tables ${font_glyphs_8} ${font_glyphs_14} ${SPRITEWERK_FONT_TABLES}
  DEPENDS spritewerk_make_font_tables ${font_glyphs_8} ${font_glyphs_14}
  COMMENT "Making the font tables from data/fonts"
  VERBATIM)

add_library(spritewerk_font_tables OBJECT ${SPRITEWERK_FONT_TABLES})
set(SPRITEWERK_FONT_SOURCES $<TARGET_OBJECTS:spritewerk_font_tables>)
