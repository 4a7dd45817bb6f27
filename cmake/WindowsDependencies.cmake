enable_language(RC) # scrivane-cli's manifest

# The libraries of the cross-compiled core that Debian ships for Linux only: CLI11 is headers
# alone and is taken from the system's headers (only its own folder, never the rest of
# /usr/include), GoogleTest is built from its Debian source package with the cross compiler.
set(staged ${PROJECT_BINARY_DIR}/staged-include)
file(MAKE_DIRECTORY ${staged})
file(CREATE_LINK /usr/include/CLI ${staged}/CLI SYMBOLIC)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${staged})

if(SCRIVANE_BUILD_TESTS)
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    # Defines GTest::gtest_main and the other targets that find_package(GTest) would.
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
