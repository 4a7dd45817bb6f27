/*
 * Makes a temporary folder the process's working directory and fills it from the examples
 * directory fixed at compile time.
 */
#include "ExampleFolder.h"

#include <QDir>
#include <QFile>
#include <algorithm>

QStringList ExampleBuilderFiles() {
    return {QStringLiteral("keywords.txt"), QStringLiteral("CustomVariables.ini")};
}

bool CopyExampleFiles(const QString& folder, const QStringList& names) {
    const QDir examples(QStringLiteral(SCRIVANE_EXAMPLES_DIR));
    // Stops at the first failure; QFile::copy never overwrites, so a name already in `folder`
    // fails too.
    return std::ranges::all_of(names, [&](const QString& name) {
        return QFile::copy(examples.filePath(name), QDir(folder).filePath(name));
    });
}

std::unique_ptr<QTemporaryDir> EnterFolderWithExampleFiles() {
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid() || !QDir::setCurrent(folder->path()) ||
        !CopyExampleFiles(folder->path())) {
        return nullptr;
    }
    // The caller must keep the pointer: destroying it deletes the folder.
    return folder;
}
