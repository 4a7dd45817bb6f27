/*
 * Keeps the recent paths in order and trims them from the old end.
 */
#include "files/RecentFiles.h"

#include <QFileInfo>

namespace scrivane {
namespace {

// Add and Remove both match by this form; a relative name would miss its stored entry.
QString Absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

TRecentFiles::TRecentFiles(QStringList paths) : paths_(std::move(paths)) {
    paths_.removeAll(QString());
    paths_.removeDuplicates();
    while (paths_.size() > kMost) {
        paths_.removeLast();
    }
}

void TRecentFiles::Add(const QString& path) {
    const QString absolute = Absolute(path);
    // Adding B to A, B gives B, A.
    paths_.removeAll(absolute);
    paths_.prepend(absolute);
    while (paths_.size() > kMost) {
        paths_.removeLast();
    }
}

void TRecentFiles::Remove(const QString& path) {
    paths_.removeAll(Absolute(path));
}

} // namespace scrivane
