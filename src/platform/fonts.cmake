# Fonts of the platform layer: font 0 generated at build time from a console font,
# font 3 read at start-up from /usr/share/hershey-fonts/futural.jhf (Debian package
# hershey-fonts-data) by our own reader, which needs no native library.
if(EMSCRIPTEN)
  # The generator runs natively: scripts/web.sh makes the source before this build.
  target_sources(tirenka_platform PRIVATE ${TIRENKA_FONT8X8_SOURCE})
  return()
endif()

find_package(ZLIB REQUIRED)

set(TIRENKA_CONSOLE_FONT /usr/share/consolefonts/Lat15-VGA8.psf.gz CACHE FILEPATH
    "Gzipped PSF1 console font (8 x 8, with a Unicode table) that font 0 is made from")
if(NOT EXISTS ${TIRENKA_CONSOLE_FONT})
  message(FATAL_ERROR "Console font ${TIRENKA_CONSOLE_FONT} not found (Debian package console-setup-linux)")
endif()

add_executable(tirenka_make_font8x8 ${CMAKE_CURRENT_LIST_DIR}/tools/make_font8x8.cpp
               ${CMAKE_CURRENT_LIST_DIR}/../core/codepage860.cpp)
target_include_directories(tirenka_make_font8x8 PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(tirenka_make_font8x8 PRIVATE ZLIB::ZLIB)

set(TIRENKA_FONT8X8_SOURCE ${CMAKE_BINARY_DIR}/generated/font_bitmap_8x8.cpp)
add_custom_command(
  OUTPUT ${TIRENKA_FONT8X8_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND tirenka_make_font8x8 ${TIRENKA_CONSOLE_FONT} ${TIRENKA_FONT8X8_SOURCE}
  DEPENDS tirenka_make_font8x8 ${TIRENKA_CONSOLE_FONT}
  COMMENT "Generating the 8 x 8 bitmap font"
  VERBATIM)
target_sources(tirenka_platform PRIVATE ${TIRENKA_FONT8X8_SOURCE})
