# Read by ctest when it starts, with GOLDEN_TESTS (the golden_tests program) and GOLDEN_DIR (this
# folder) set: one test per case folder, running every test of its suite on that case, and the
# check that every folder's name can be a case's. A case passes only when the program ran some
# test on it and none failed, so a folder the program skips fails rather than passing with
# nothing run.
add_test(CaseFolders.AllHaveUsableNames "${GOLDEN_TESTS}"
    --gtest_filter=CaseFolders.AllHaveUsableNames)

function(add_case_tests cases suite)
    file(GLOB names LIST_DIRECTORIES true RELATIVE "${cases}" "${cases}/*")
    list(SORT names)
    foreach(name IN LISTS names)
        if(IS_DIRECTORY "${cases}/${name}")
            add_test("Cases/${suite}/${name}" "${GOLDEN_TESTS}"
                "--gtest_filter=Cases/${suite}.*/${name}")
            set_tests_properties("Cases/${suite}/${name}" PROPERTIES
                PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] [1-9][0-9]* tests?\\."
                FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
        endif()
    endforeach()
endfunction()

add_case_tests("${GOLDEN_DIR}/cases" GoldenCase)
add_case_tests("${GOLDEN_DIR}/outline/cases" OutlineCase)
