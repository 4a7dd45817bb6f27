add_executable(engine_tests
    engine/ReferenceTablesTest.cpp
    engine/LineOpcodeTest.cpp
    engine/SlotMapTest.cpp
    engine/SubstitutionTest.cpp
    engine/RunTest.cpp
    engine/TextEncodingTest.cpp
    engine/SourceLinesTest.cpp
    engine/AsciiCaseTest.cpp)
target_link_libraries(engine_tests PRIVATE scrivane_engine GTest::gtest_main scrivane_warnings)
gtest_discover_tests(engine_tests)
