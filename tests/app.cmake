# The desktop window's tests: Qt Test programs on the offscreen platform. Every modal box they
# meet is answered from a timer; the timeout keeps a missed one from hanging the run.
find_package(Qt6 REQUIRED COMPONENTS Test)

add_library(app_test_support STATIC app/ModalAnswerer.cpp)
set_target_properties(app_test_support PROPERTIES AUTOMOC ON)
target_include_directories(app_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/app)
target_link_libraries(app_test_support PUBLIC scrivane_app Qt6::Test PRIVATE scrivane_warnings)

foreach(name IN ITEMS TextFilesTest MainWindowTest DialogTest)
    add_executable(app_${name} app/${name}.cpp)
    set_target_properties(app_${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(app_${name} PRIVATE app_test_support scrivane_warnings)
    target_compile_definitions(app_${name} PRIVATE
        SCRIVANE_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples")
    add_test(NAME app.${name} COMMAND app_${name})
    set_tests_properties(app.${name} PROPERTIES
        TIMEOUT 120
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()

# The editors' colours and styles: plain C++, tested without a window.
add_executable(app_highlighter_tests app/AttributesTest.cpp)
target_link_libraries(app_highlighter_tests PRIVATE scrivane_highlighter GTest::gtest_main
    scrivane_warnings)
gtest_discover_tests(app_highlighter_tests DISCOVERY_TIMEOUT 60)
