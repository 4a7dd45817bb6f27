add_executable(cli_tokens_tests ${CMAKE_CURRENT_SOURCE_DIR}/cli/TokensCliTest.cpp)
target_link_libraries(cli_tokens_tests PRIVATE scrivane_cli_run GTest::gtest_main
    scrivane_warnings)
gtest_discover_tests(cli_tokens_tests DISCOVERY_TIMEOUT 60)

add_executable(cli_report_tests ${CMAKE_CURRENT_SOURCE_DIR}/cli/JsonReportTest.cpp)
target_link_libraries(cli_report_tests PRIVATE scrivane_cli_text GTest::gtest_main
    scrivane_warnings)
gtest_discover_tests(cli_report_tests)
