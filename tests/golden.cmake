# Golden conversions: every folder under golden/cases is one run of `scrivane-cli convert`
# with its expected result and report; the convert verb's own behaviour (exit codes, files,
# standard streams) is tested beside them.
find_package(nlohmann_json REQUIRED)
add_executable(golden_tests
    golden/GoldenCasesTest.cpp
    golden/ConvertCliTest.cpp)
target_link_libraries(golden_tests PRIVATE scrivane_cli_run GTest::gtest_main
    nlohmann_json::nlohmann_json scrivane_warnings)
target_compile_definitions(golden_tests PRIVATE GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
# Cases are found when the tests start, so a new folder needs no rebuild.
gtest_discover_tests(golden_tests DISCOVERY_MODE PRE_TEST)
