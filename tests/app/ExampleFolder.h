// Most window tests start in a fresh folder that holds the example's builder files, so that the
// window reads keywords.txt and CustomVariables.ini from its working directory without a box.
#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// keywords.txt and CustomVariables.ini.
QStringList ExampleBuilderFiles();

// Copies the example's files `names` into `folder`; false when a copy fails.
[[nodiscard]] bool CopyExampleFiles(const QString& folder,
                                    const QStringList& names = ExampleBuilderFiles());

// Makes the folder, enters it and copies both builder files in; nothing when a copy fails.
std::unique_ptr<QTemporaryDir> EnterFolderWithExampleFiles();
