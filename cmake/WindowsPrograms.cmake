# Windows programs cross-compiled with mingw-w64, when it is installed: the bridge that reaches a
# script builder under Wine, and the stand-in builder of its test. Wine runs them; they are
# linked statically so that the Wine prefix needs no mingw-w64 libraries.
find_program(SCRIVANE_MINGW_CXX x86_64-w64-mingw32-g++)
set(SCRIVANE_MINGW_FLAGS -std=c++20 -O1 -static
    -Wall -Wextra -Wpedantic -Werror -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
    -Wnon-virtual-dtor -Woverloaded-virtual)

# scrivane_add_windows_program(TARGET OUTPUT SOURCES file... [INCLUDES dir...]): builds OUTPUT
# (a full path) from the sources whenever one of them or a header in INCLUDES changes.
function(scrivane_add_windows_program target output)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "SOURCES;INCLUDES")
    set(sources)
    foreach(source IN LISTS ARG_SOURCES)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
        list(APPEND sources ${source})
    endforeach()
    set(headers)
    foreach(dir IN LISTS ARG_INCLUDES)
        file(GLOB dir_headers CONFIGURE_DEPENDS ${dir}/*.h)
        list(APPEND headers ${dir_headers})
    endforeach()
    list(TRANSFORM ARG_INCLUDES PREPEND -I OUTPUT_VARIABLE include_flags)
    add_custom_command(OUTPUT ${output}
        COMMAND ${SCRIVANE_MINGW_CXX} ${SCRIVANE_MINGW_FLAGS} ${include_flags} ${sources}
                -o ${output}
        DEPENDS ${sources} ${headers}
        COMMENT "Cross-compiling ${output}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
