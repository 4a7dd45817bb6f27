# The lexer itself carries the coverage instrumentation the fuzzer steers by; whatever links it
# then needs the sanitizer runtimes too.
set(SCRIVANE_FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
target_compile_options(scrivane_lexer PRIVATE -fsanitize=fuzzer-no-link ${SCRIVANE_FUZZ_FLAGS})
target_link_options(scrivane_lexer INTERFACE -fsanitize=address,undefined)

add_executable(lexer_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/lexer_fuzz.cpp)
target_compile_options(lexer_fuzz PRIVATE -fsanitize=fuzzer ${SCRIVANE_FUZZ_FLAGS})
target_link_options(lexer_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(lexer_fuzz PRIVATE scrivane_lexer scrivane_warnings)

# Seeds: the golden sources; hints: the lexer's marks and words.
file(GLOB LEXER_FUZZ_SEEDS ${CMAKE_SOURCE_DIR}/tests/lexer/golden/*.txt)
file(COPY ${LEXER_FUZZ_SEEDS} DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/corpus/lexer_fuzz)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/lexer_fuzz.dict
    ${CMAKE_CURRENT_BINARY_DIR}/lexer_fuzz.dict COPYONLY)
