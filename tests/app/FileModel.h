// The files of the random-action test's folder as the window should read and write them: the
// text a file holds, and the bytes and format that text has on disk, by the rules the window's
// file formats document (TextFileFormat.h).
#pragma once

#include "text/TextFileFormat.h"

#include <QString>
#include <optional>
#include <string>

struct FileModel {
    QString text; // lines joined by "\n"
    std::string bytes;
    // The format the window finds in the bytes.
    scrivane::TextFileFormat format;
};

// A file that holds `text` written in `format`; nothing when a character cannot be written.
std::optional<FileModel> FileWithText(const QString& text, const scrivane::TextFileFormat& format);

// The same with the lines ended by `lineEnds` (taken in turn) rather than the format's.
std::optional<FileModel> FileWithLineEnds(const QString& text,
                                          const scrivane::TextFileFormat& format,
                                          const QStringList& lineEnds);
