/*
 * Switches stdin, stdout and stderr to binary mode on Windows and does nothing on other platforms.
 */
#include "StandardStreams.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <initializer_list>
#include <io.h>
#endif

namespace scrivane::cli {

void UseBinaryStandardStreams() {
#ifdef _WIN32
    for (FILE* stream : {stdin, stdout, stderr}) {
        ::_setmode(::_fileno(stream), _O_BINARY);
    }
#endif
}

} // namespace scrivane::cli
