# The Windows programs of wine-bridge/ (the bridge that reaches a script builder under Wine and
# the stand-ins of its tests), cross-compiled when mingw-w64 is installed: a build of their own
# in windows-programs/, with the toolchain file of the windows preset. Wine runs them; that
# toolchain links them statically, so that the Wine prefix needs no mingw-w64 libraries.
set(SCRIVANE_MINGW_TOOLCHAIN ${PROJECT_SOURCE_DIR}/cmake/mingw-w64.cmake)

# Finds the compiler that the toolchain file names; the file's other settings stay inside.
function(scrivane_find_toolchain_compiler result)
    include(${SCRIVANE_MINGW_TOOLCHAIN})
    find_program(${result} ${CMAKE_CXX_COMPILER})
    if(NOT ${result})
        message(STATUS "No ${CMAKE_CXX_COMPILER}: scrivane-builder-bridge.exe is not built")
    endif()
endfunction()

scrivane_find_toolchain_compiler(SCRIVANE_MINGW_CXX_FOUND)
if(NOT SCRIVANE_MINGW_CXX_FOUND)
    return()
endif()

# Beside the scrivane program, which looks for it there.
set(SCRIVANE_BUILDER_BRIDGE ${PROJECT_BINARY_DIR}/app/scrivane-builder-bridge.exe)
set(windows_programs ${PROJECT_BINARY_DIR}/windows-programs)
set(SCRIVANE_FAKE_WINE_BUILDER ${windows_programs}/fake-wine-builder.exe)
include(ExternalProject)
ExternalProject_Add(scrivane_windows_programs
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/wine-bridge
    BINARY_DIR ${windows_programs}
    CMAKE_ARGS
        --toolchain ${SCRIVANE_MINGW_TOOLCHAIN}
        -DCMAKE_BUILD_TYPE=Release
        -DSCRIVANE_BRIDGE_DIR=${PROJECT_BINARY_DIR}/app
    # Their own build knows when a source changed.
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${SCRIVANE_BUILDER_BRIDGE} ${SCRIVANE_FAKE_WINE_BUILDER})
add_dependencies(scrivane scrivane_windows_programs)
# Installed out of PATH, where FindWineBridge looks for it from the installed program.
install(PROGRAMS ${SCRIVANE_BUILDER_BRIDGE} DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/scrivane)
