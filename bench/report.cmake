# The command line's JSON report writer against nlohmann::json's.
find_package(nlohmann_json REQUIRED)
add_executable(report_bench ${CMAKE_CURRENT_SOURCE_DIR}/report_bench.cpp)
target_link_libraries(report_bench PRIVATE scrivane_cli_text nlohmann_json::nlohmann_json
    benchmark::benchmark scrivane_warnings)
