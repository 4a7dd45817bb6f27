// The script builder's folder: where keywords.txt and CustomVariables.ini are read from (the
// working directory when none is named) and which of the two could not be read.
#pragma once

#include <QString>
#include <vector>

namespace scrivane {

class ReferenceTables;

struct TMissingFile {
    QString path;  // full path, in the platform's notation
    QString error; // the reading error's text
};

class TBuilderFolder {
public:
    // `folder` "" stands for the working directory.
    explicit TBuilderFolder(QString folder) : folder_(std::move(folder)) {}

    [[nodiscard]] const QString& Folder() const { return folder_; }
    void SetFolder(QString folder) { folder_ = std::move(folder); }

    // Replaces `tables` with what the folder's files hold; a file that cannot be read leaves its
    // table empty and is listed in Missing().
    void Load(ReferenceTables& tables);

    [[nodiscard]] bool Complete() const { return missing_.empty(); }
    // In the order the files are read: CustomVariables.ini, then keywords.txt.
    [[nodiscard]] const std::vector<TMissingFile>& Missing() const { return missing_; }

private:
    QString folder_;
    std::vector<TMissingFile> missing_;
};

} // namespace scrivane
