# The script-builder commands: against a recording stand-in for the window system, through the
# Qt clipboard and menu, and on a private Xvfb server against a stand-in builder of our own.
add_library(builder_test_support STATIC builder/RecordingBuilder.cpp)
target_include_directories(builder_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/builder)
target_link_libraries(builder_test_support PUBLIC scrivane_builder_commands
    PRIVATE scrivane_warnings)

add_executable(builder_commands_tests builder/BuilderCommandsTest.cpp)
target_link_libraries(builder_commands_tests
    PRIVATE builder_test_support GTest::gtest_main scrivane_warnings)
gtest_discover_tests(builder_commands_tests TEST_PREFIX "builder.")

add_executable(builder_handover_tests builder/BuilderHandOverTest.cpp)
target_link_libraries(builder_handover_tests
    PRIVATE builder_test_support scrivane_builder GTest::gtest_main scrivane_warnings)
gtest_discover_tests(builder_handover_tests TEST_PREFIX "builder." PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

if(NOT WIN32)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(BUILDER_TEST_X11 REQUIRED IMPORTED_TARGET x11)
    add_executable(fake_x11_builder builder/FakeX11Builder.cpp)
    target_link_libraries(fake_x11_builder PRIVATE PkgConfig::BUILDER_TEST_X11 scrivane_warnings)

    add_executable(builder_x11_tests builder/X11BuilderTest.cpp)
    target_link_libraries(builder_x11_tests
        PRIVATE scrivane_builder scrivane_test_support GTest::gtest_main scrivane_warnings)
    target_compile_definitions(builder_x11_tests
        PRIVATE SCRIVANE_FAKE_X11_BUILDER="$<TARGET_FILE:fake_x11_builder>")
    add_dependencies(builder_x11_tests fake_x11_builder)
    gtest_discover_tests(builder_x11_tests TEST_PREFIX "builder." PROPERTIES TIMEOUT 120)
endif()
