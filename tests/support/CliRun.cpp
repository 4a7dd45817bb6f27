/*
 * Puts the path compiled in as SCRIVANE_CLI before the caller's arguments and leaves starting,
 * feeding and capturing to RunProcess.
 */
#include "CliRun.h"

namespace scrivane::test {

const char* CliPath() {
    return SCRIVANE_CLI;
}

ProcessResult RunCli(const std::vector<std::string>& args, std::string_view input,
                     const std::filesystem::path& workDir) {
    std::vector<std::string> argv = {CliPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProcess(argv, input, workDir);
}

} // namespace scrivane::test
