# The browser version (emscripten): the program with the web backend, its page, the
# example circuits and the Hershey font in the page's file system.
file(GLOB TIRENKA_WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp src/web/*.cpp)
add_executable(tirenka_web ${TIRENKA_WEB_SOURCES})
target_link_libraries(tirenka_web PRIVATE tirenka_ui tirenka_input)
set_target_properties(tirenka_web PROPERTIES OUTPUT_NAME tirenka SUFFIX .js)
target_link_options(tirenka_web PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH -sFORCE_FILESYSTEM
  "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/examples@/examples"
  "SHELL:--embed-file /usr/share/hershey-fonts/futural.jhf@/usr/share/hershey-fonts/futural.jhf")
file(GLOB TIRENKA_WEB_PAGE CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.js)
foreach(page ${TIRENKA_WEB_PAGE})
  get_filename_component(page ${page} NAME)
  configure_file(${CMAKE_SOURCE_DIR}/web/${page} ${CMAKE_CURRENT_BINARY_DIR}/${page} COPYONLY)
endforeach()
