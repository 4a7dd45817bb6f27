target_compile_options(scrivane_engine PRIVATE -fsanitize=fuzzer-no-link ${SCRIVANE_FUZZ_FLAGS})

add_executable(engine_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/engine_fuzz.cpp)
target_compile_options(engine_fuzz PRIVATE -fsanitize=fuzzer ${SCRIVANE_FUZZ_FLAGS})
target_link_options(engine_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(engine_fuzz PRIVATE scrivane_engine scrivane_warnings)

# Seeds: the sources of the conversion golden cases, one file each.
file(GLOB ENGINE_FUZZ_CASES ${CMAKE_SOURCE_DIR}/tests/golden/cases/*)
foreach(case_dir ${ENGINE_FUZZ_CASES})
    get_filename_component(case_name ${case_dir} NAME)
    if(EXISTS ${case_dir}/source.txt)
        configure_file(${case_dir}/source.txt
            ${CMAKE_CURRENT_BINARY_DIR}/corpus/engine_fuzz/${case_name}.txt COPYONLY)
    endif()
endforeach()
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/lexer_fuzz.dict
    ${CMAKE_CURRENT_BINARY_DIR}/engine_fuzz.dict COPYONLY)
