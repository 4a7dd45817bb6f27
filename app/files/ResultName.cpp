/*
 * Derives the result's path from the source's path and the slot budget.
 */
#include "files/ResultName.h"

#include <QDir>
#include <QFileInfo>

namespace scrivane {
namespace {

constexpr int kThreadSlotBudget = 32;

} // namespace

QString ResultFileBeside(const QString& sourcePath, int slotBudget) {
    if (sourcePath.isEmpty()) {
        return {};
    }
    const QFileInfo source(sourcePath);
    const QString extension =
        slotBudget > kThreadSlotBudget ? QStringLiteral(".cm") : QStringLiteral(".cs");
    // completeBaseName drops just the last suffix: "a.b.txt" gives "a.b.cs" for 32 slots.
    return source.absoluteDir().filePath(source.completeBaseName() + extension);
}

} // namespace scrivane
