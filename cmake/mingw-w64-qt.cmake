# Cross-compiling Qt and the window for 64-bit Windows with mingw-w64, as cmake/mingw-w64.cmake
# does the core, but linked against DLLs: Qt's libraries are DLLs, and a program that linked
# libstdc++ statically beside them would hold a second copy whose exceptions and streams Qt's
# cannot see. The mingw-w64 runtime DLLs therefore ship beside the programs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# The cross-built Qt (scripts/build-windows-qt.sh) is a root of its own for find_package.
if(SCRIVANE_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH ${SCRIVANE_WINDOWS_QT})
    list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SCRIVANE_WINDOWS_QT)
endif()
