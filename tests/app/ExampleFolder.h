// Most window tests start in a fresh folder that holds the example's builder files, so that the
// window reads keywords.txt and CustomVariables.ini from its working directory without a box.
#pragma once

#include <QTemporaryDir>
#include <memory>

// Makes the folder, enters it and copies both files in; nothing when a copy fails.
std::unique_ptr<QTemporaryDir> EnterFolderWithExampleFiles();
