# Cross-compiling the core (lexer, engine, scrivane-cli and their tests) for 64-bit Windows with
# mingw-w64; Wine runs the results. -static leaves one .exe that needs no mingw-w64 DLLs beside
# it.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
