/*
 * Reads the two reference files of the builder folder into the caller's tables and keeps a list of
 * the files that failed to load, with the reason for each.
 */
#include "BuilderFolder.h"

#include "ErrorBox.h"
#include "ReferenceTables.h"

#include <QDir>
#include <QFile>

namespace scrivane {

void TBuilderFolder::Load(ReferenceTables& tables) {
    const QDir dir(folder_.isEmpty() ? QDir::currentPath() : folder_);
    const QString globals = QDir::toNativeSeparators(dir.absoluteFilePath("CustomVariables.ini"));
    const QString keywords = QDir::toNativeSeparators(dir.absoluteFilePath("keywords.txt"));
    // Starts from fresh tables, so nothing read from an earlier folder survives a reload.
    tables = ReferenceTables();
    const std::vector<ReferenceFileFailure> failures =
        LoadEachReferenceFile(tables, QFile::encodeName(globals).toStdString(),
                              QFile::encodeName(keywords).toStdString());
    missing_.clear();
    for (const ReferenceFileFailure& failure : failures) {
        missing_.push_back({QFile::decodeName(QByteArray::fromStdString(failure.path)),
                            ErrorText(failure.message)});
    }
}

} // namespace scrivane
