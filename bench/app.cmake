# The window's own figures: a 300,000-line file opened and shown coloured, typing in it, and a
# 100,000-line conversion through the window. Runs on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(app_bench ${CMAKE_CURRENT_SOURCE_DIR}/app_bench.cpp)
target_link_libraries(app_bench PRIVATE scrivane_app Qt6::Test scrivane_warnings)
