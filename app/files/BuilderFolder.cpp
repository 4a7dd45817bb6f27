/*
 * Fills the reference tables from the two builder files and records which reads failed. Each file
 * becomes either its bytes or a failure value, so one unreadable file does not stop the other from
 * loading.
 */
#include "files/BuilderFolder.h"

#include "ReferenceTables.h"
#include "boxes/ErrorBox.h"

#include <QDir>
#include <QFile>

namespace scrivane {
namespace {

// The file's bytes, or a failure naming it by `path` (in the platform's notation).
ReferenceFileRead ReadReferenceFile(const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return ReferenceFileFailure{name, "Cannot open file \"" + name + "\". " +
                                              file.errorString().toStdString()};
    }
    // readAll reports no failure itself; without the check of error(), a read that broke off
    // midway would pass as a whole file.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return ReferenceFileFailure{name, "Cannot read file \"" + name + "\"."};
    }
    return bytes.toStdString();
}

} // namespace

void TBuilderFolder::Load(ReferenceTables& tables) {
    const QDir dir(folder_.isEmpty() ? QDir::currentPath() : folder_);
    const QString globals = QDir::toNativeSeparators(dir.absoluteFilePath("CustomVariables.ini"));
    const QString keywords = QDir::toNativeSeparators(dir.absoluteFilePath("keywords.txt"));
    // Emptied first, so a reload from another folder keeps nothing of the former one.
    tables = ReferenceTables();
    const std::vector<ReferenceFileFailure> failures =
        LoadReferenceFiles(tables, ReadReferenceFile(globals), ReadReferenceFile(keywords));
    missing_.clear();
    for (const ReferenceFileFailure& failure : failures) {
        // decodeName undoes the encodeName of ReadReferenceFile, giving the path back as Qt text.
        missing_.push_back({QFile::decodeName(QByteArray::fromStdString(failure.path)),
                            ErrorText(failure.message)});
    }
}

} // namespace scrivane
