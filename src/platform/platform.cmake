# Libraries of the platform layer.
find_package(PNG REQUIRED)
target_link_libraries(tirenka_platform PUBLIC PNG::PNG)
