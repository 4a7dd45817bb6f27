// make_engine_script LINES > file: the engine benchmark's source, for timing scrivane-cli.
#include "EngineScript.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_engine_script LINES\n";
        return 2;
    }
    std::cout << scrivane::bench::MakeEngineScript(std::strtoul(argv[1], nullptr, 10));
    return 0;
}
