# Read by ctest when it starts, with GOLDEN_TESTS (the golden_tests program) and GOLDEN_CASES
# (the cases folder) set: one test per case folder, each running that case alone, and the check
# that every folder's name can be a case's. A case passes only when the program ran it and it
# passed, so a folder the program skips fails rather than passing with nothing run.
add_test(CaseFolders.AllHaveUsableNames "${GOLDEN_TESTS}"
    --gtest_filter=CaseFolders.AllHaveUsableNames)
file(GLOB names LIST_DIRECTORIES true RELATIVE "${GOLDEN_CASES}" "${GOLDEN_CASES}/*")
list(SORT names)
foreach(name IN LISTS names)
    if(NOT IS_DIRECTORY "${GOLDEN_CASES}/${name}")
        continue()
    endif()
    set(test "Cases/GoldenCase.ConvertsAsExpected/${name}")
    add_test("${test}" "${GOLDEN_TESTS}" "--gtest_filter=${test}")
    set_tests_properties("${test}" PROPERTIES PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] 1 test\\.")
endforeach()
