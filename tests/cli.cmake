add_executable(cli_tokens_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/cli/CliRun.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/cli/TokensCliTest.cpp)
target_include_directories(cli_tokens_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cli)
target_compile_definitions(cli_tokens_tests PRIVATE SCRIVANE_CLI="$<TARGET_FILE:scrivane-cli>")
target_link_libraries(cli_tokens_tests PRIVATE GTest::gtest_main scrivane_warnings)
add_dependencies(cli_tokens_tests scrivane-cli)
gtest_discover_tests(cli_tokens_tests DISCOVERY_TIMEOUT 60)

add_executable(cli_report_tests ${CMAKE_CURRENT_SOURCE_DIR}/cli/JsonReportTest.cpp)
target_link_libraries(cli_report_tests PRIVATE scrivane_cli_text GTest::gtest_main
    scrivane_warnings)
gtest_discover_tests(cli_report_tests)
