#include "editor/EditorAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

namespace scrivane {
namespace {

// The factory is a plain function: it finds the editors' class here.
const QMetaObject* editorsClass = nullptr;

QAccessibleInterface* PlainEditorInterface(const QString& className, QObject* object) {
    if (QAccessible::isActive() || object == nullptr || !object->isWidgetType() ||
        className != QLatin1String(editorsClass->className())) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
}

// Qt keeps an object's interface as long as the object lives: dropping the editors' interfaces
// when an assistive technology comes or goes lets the next query choose again.
class ActivationWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool /*active*/) override {
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget* widget : widgets) {
            if (editorsClass->cast(widget) == nullptr) {
                continue;
            }
            if (QAccessibleInterface* chosen = QAccessible::queryAccessibleInterface(widget)) {
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(chosen));
            }
        }
    }
};

} // namespace

void InstallEditorAccessibility(const QMetaObject& editorClass) {
    editorsClass = &editorClass;
    static ActivationWatch watch;
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(PlainEditorInterface);
        QAccessible::installActivationObserver(&watch);
        return true;
    }();
}

} // namespace scrivane
