# Cross-compiling Qt and the window for 64-bit Windows with mingw-w64, as cmake/mingw-w64.cmake
# does the core, but linked against DLLs: Qt's libraries are DLLs, and a program that linked
# libstdc++ statically beside them would hold a second copy whose exceptions and streams Qt's
# cannot see. The mingw-w64 runtime DLLs therefore ship beside the programs.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
# The cross-built Qt (scripts/build-windows-qt.sh) is a root of its own for find_package.
if(SCRIVANE_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH ${SCRIVANE_WINDOWS_QT})
    list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SCRIVANE_WINDOWS_QT)
endif()
