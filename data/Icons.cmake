# The menu icon: one title picture drawn as PNG files at the usual icon sizes, for the installed
# icon theme folder. data/icon/icon.txt tells which picture and in which colours.
set(SPRITEWERK_ICON_SIZES 16 24 32 48 64 128 256)
set(SPRITEWERK_ICON_OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/icons)

# The drawing itself is a library of its own, so the tests can reach it.
add_library(spritewerk_icon_picture STATIC ${CMAKE_CURRENT_SOURCE_DIR}/IconPicture.cpp)
target_include_directories(spritewerk_icon_picture PUBLIC ${CMAKE_SOURCE_DIR})

add_executable(spritewerk_make_icons ${CMAKE_CURRENT_SOURCE_DIR}/MakeIcons.cpp)
target_link_libraries(spritewerk_make_icons PRIVATE spritewerk_icon_picture spritewerk_screen
  PNG::PNG)
set_target_properties(spritewerk_make_icons PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

set(icon_files)
foreach(size ${SPRITEWERK_ICON_SIZES})
  set(file ${SPRITEWERK_ICON_OUTPUT}/${size}x${size}/apps/spritewerk.png)
  list(APPEND icon_files ${file})
  install(FILES ${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND spritewerk_make_icons ${CMAKE_CURRENT_SOURCE_DIR}/icon/icon.txt
    ${CMAKE_CURRENT_SOURCE_DIR}/title/SWTITLE1.txt ${SPRITEWERK_ICON_OUTPUT}
    ${SPRITEWERK_ICON_SIZES}
  DEPENDS spritewerk_make_icons ${CMAKE_CURRENT_SOURCE_DIR}/icon/icon.txt
    ${CMAKE_CURRENT_SOURCE_DIR}/title/SWTITLE1.txt
  COMMENT "Drawing the menu icon from data/title/SWTITLE1.txt"
  VERBATIM)
add_custom_target(spritewerk_icons ALL DEPENDS ${icon_files})
