# Libraries of the platform layer. The archives come first, so that the batch tool can
# be linked statically: a process that starts without the dynamic loader starts at once.
set(tirenka_library_suffixes ${CMAKE_FIND_LIBRARY_SUFFIXES})
set(CMAKE_FIND_LIBRARY_SUFFIXES .a ${CMAKE_FIND_LIBRARY_SUFFIXES})
find_package(PNG REQUIRED)
set(CMAKE_FIND_LIBRARY_SUFFIXES ${tirenka_library_suffixes})
target_link_libraries(tirenka_platform PUBLIC PNG::PNG)
