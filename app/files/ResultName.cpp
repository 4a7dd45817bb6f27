#include "files/ResultName.h"

#include <QDir>
#include <QFileInfo>

namespace scrivane {

QString ResultFileBeside(const QString& sourcePath, ScriptType type) {
    if (sourcePath.isEmpty()) {
        return {};
    }
    const QFileInfo source(sourcePath);
    const QString extension =
        type == ScriptType::Mission ? QStringLiteral(".cm") : QStringLiteral(".cs");
    return source.absoluteDir().filePath(source.completeBaseName() + extension);
}

} // namespace scrivane
