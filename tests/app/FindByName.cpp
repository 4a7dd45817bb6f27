/*
 * Walks the object tree depth first and gathers each object of the given name, whatever its type.
 * Find, in the header, then narrows these to one type and calls NotFoundByName unless a single one
 * remains. A dialog below the root is passed over with its whole subtree, before its name is
 * looked at.
 */
#include "FindByName.h"

#include "editor/CodeEditor.h"

#include <QDialog>

namespace {

void Collect(const QObject& parent, const QString& name, std::vector<QObject*>& found) {
    for (QObject* child : parent.children()) {
        if (qobject_cast<QDialog*>(child) != nullptr) {
            continue;
        }
        if (child->objectName() == name) {
            found.push_back(child);
        }
        // A match does not end the descent, so a namesake nested deeper still counts.
        Collect(*child, name, found);
    }
}

} // namespace

std::vector<QObject*> NamedObjects(const QObject& root, const QString& name) {
    std::vector<QObject*> found;
    Collect(root, name, found);
    return found;
}

void NotFoundByName(const char* type, const QString& name, std::size_t found) {
    qFatal("%zu objects of type %s are called \"%s\" in the window; a test needs exactly one",
           found, type, qPrintable(name));
}

scrivane::TCodeEditor* SourceEditor(const QObject& window) {
    return Find<scrivane::TCodeEditor>(window, "SynEdit1");
}

scrivane::TCodeEditor* ResultEditor(const QObject& window) {
    return Find<scrivane::TCodeEditor>(window, "SynEdit2");
}
