add_executable(lexer_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/lexer/LexerScan.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/lexer/TokenTable.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/lexer/ScanRulesTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/lexer/EditorModeTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/lexer/DispatchTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/lexer/ReservedWordsTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/lexer/AttributesTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/lexer/ByteBlocksTest.cpp)
target_link_libraries(lexer_tests PRIVATE scrivane_lexer GTest::gtest_main scrivane_warnings)
gtest_discover_tests(lexer_tests DISCOVERY_TIMEOUT 60)

# Golden listings go through the command line, so they also cover its output format.
add_executable(lexer_golden_tests ${CMAKE_CURRENT_SOURCE_DIR}/lexer/GoldenTokensTest.cpp)
target_compile_definitions(lexer_golden_tests PRIVATE
    SCRIVANE_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/lexer/golden")
target_link_libraries(lexer_golden_tests PRIVATE scrivane_cli_run GTest::gtest_main
    scrivane_warnings)
# Listings are found when the tests start, so a new golden source needs no rebuild.
gtest_discover_tests(lexer_golden_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
