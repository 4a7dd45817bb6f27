add_executable(engine_bench ${CMAKE_CURRENT_SOURCE_DIR}/engine_bench.cpp)
target_link_libraries(engine_bench PRIVATE scrivane_engine benchmark::benchmark scrivane_warnings)

# Writes a generated source of N lines, for timing the command line as a whole.
add_executable(make_engine_script ${CMAKE_CURRENT_SOURCE_DIR}/make_engine_script.cpp)
target_link_libraries(make_engine_script PRIVATE scrivane_warnings)
