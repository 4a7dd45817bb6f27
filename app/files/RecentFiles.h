// The source files opened or saved last, the most recent first, at most ten, each once.
#pragma once

#include <QStringList>

namespace scrivane {

class TRecentFiles {
public:
    static constexpr int kMost = 10;

    explicit TRecentFiles(QStringList paths = {});

    // Puts the file first, as an absolute path.
    void Add(const QString& path);
    void Remove(const QString& path);
    void Clear() { paths_.clear(); }
    [[nodiscard]] const QStringList& Paths() const { return paths_; }

private:
    QStringList paths_;
};

} // namespace scrivane
