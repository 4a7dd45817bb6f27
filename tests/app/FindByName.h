// Window tests reach a control by its object name, not through the window's members, so that a
// control moved to another tab, panel or class is still found. The search stays inside the
// window: a dialog it owns is a window of its own and is searched from itself.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace scrivane {
class TCodeEditor;
} // namespace scrivane

// Every object called `name` under `root`, dialogs left out.
std::vector<QObject*> NamedObjects(const QObject& root, const QString& name);

// Ends the test program, naming the object, when not exactly one `T` is called `name`.
[[noreturn]] void NotFoundByName(const char* type, const QString& name, std::size_t found);

template <typename T>
T* Find(const QObject& root, const char* name) {
    const QString wanted = QString::fromLatin1(name);
    std::vector<T*> found;
    for (QObject* object : NamedObjects(root, wanted)) {
        if (T* typed = qobject_cast<T*>(object)) {
            found.push_back(typed);
        }
    }
    if (found.size() != 1) {
        NotFoundByName(T::staticMetaObject.className(), wanted, found.size());
    }
    return found.front();
}

// The two editors of the conversion tab, which most tests work in.
scrivane::TCodeEditor* SourceEditor(const QObject& window);
scrivane::TCodeEditor* ResultEditor(const QObject& window);
