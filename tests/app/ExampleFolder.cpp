/*
 * Builds a temporary working directory for a test; the caller must keep the returned object, since
 * destroying it removes the folder.
 */
#include "ExampleFolder.h"

#include <QDir>
#include <QFile>

std::unique_ptr<QTemporaryDir> EnterFolderWithExampleFiles() {
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid() || !QDir::setCurrent(folder->path())) {
        return nullptr;
    }
    for (const char* name : {"keywords.txt", "CustomVariables.ini"}) {
        // The relative target name lands in the folder just entered.
        if (!QFile::copy(QDir(SCRIVANE_EXAMPLES_DIR).filePath(name), name)) {
            return nullptr;
        }
    }
    return folder;
}
