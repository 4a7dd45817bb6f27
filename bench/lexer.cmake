add_executable(lexer_bench ${CMAKE_CURRENT_SOURCE_DIR}/lexer_bench.cpp)
target_link_libraries(lexer_bench PRIVATE scrivane_lexer benchmark::benchmark scrivane_warnings)
