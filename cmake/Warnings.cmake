# The strict warnings every target of ours gets, whatever it is built for: the programs and
# tests of this build and the Windows programs of wine-bridge/ alike. Third-party code does not.
add_library(scrivane_warnings INTERFACE)
target_compile_options(scrivane_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Werror -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    # GCC 12 reports false overlaps inside libstdc++'s string concatenation (GCC bug 105329).
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
