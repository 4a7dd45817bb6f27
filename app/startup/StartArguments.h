// The window's command line: `scrivane [--builder-dir DIR] [FILE]`.
#pragma once

#include <QString>
#include <optional>

class QCommandLineParser;

namespace scrivane {

struct TStartArguments {
    QString file; // opens in the source editor; "" for none
    std::optional<QString> builderFolder;
};

// The options, the FILE argument and their help texts.
void DescribeStartArguments(QCommandLineParser& parser);
// What a parsed command line asks for; a relative folder is taken from the working directory.
[[nodiscard]] TStartArguments ReadStartArguments(const QCommandLineParser& parser);

} // namespace scrivane
