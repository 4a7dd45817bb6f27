#include "builder/BuilderMessages.h"

#include <QCoreApplication>
#include <array>

namespace scrivane {
namespace {

// What a failed command has still done, or has not, before the reason.
constexpr std::array<const char*, 3> kFailures{
    QT_TRANSLATE_NOOP("BuilderMessages",
                      "Текст результата помещён в буфер обмена, но в SB не передан"),
    QT_TRANSLATE_NOOP("BuilderMessages", "Список вкладок SB не получен"),
    QT_TRANSLATE_NOOP("BuilderMessages", "Текст вкладки SB не получен"),
};

QString Failure(BuilderCommand command) {
    return QCoreApplication::translate("BuilderMessages",
                                       kFailures.at(static_cast<std::size_t>(command)));
}

QString NotFound(const QString& where) {
    return QCoreApplication::translate("BuilderMessages", "SB не найден") + where;
}

QString Done(BuilderCommand command, const QString& caption) {
    switch (command) {
    case BuilderCommand::HandOver:
        return caption.isEmpty()
                   ? QCoreApplication::translate("BuilderMessages", "Результат передан в SB")
                   : QCoreApplication::translate("BuilderMessages",
                                                 "Результат передан в SB (окно «%1»)")
                         .arg(caption);
    case BuilderCommand::ListTabs:
        return {};
    case BuilderCommand::ReadTab:
        return QCoreApplication::translate("BuilderMessages", "Загружен текст вкладки SB «%1»")
            .arg(caption);
    }
    return {};
}

} // namespace

QString DescribeOutcome(BuilderCommand command, BuilderOutcome outcome, const QString& detail) {
    switch (outcome) {
    case BuilderOutcome::Done:
        return Done(command, detail);
    case BuilderOutcome::NoBuilder:
        if (command == BuilderCommand::HandOver) {
            return NotFound(detail) +
                   QCoreApplication::translate("BuilderMessages",
                                               "; текст результата помещён в буфер обмена");
        }
        return command == BuilderCommand::ListTabs
                   ? NotFound(detail)
                   : Failure(command) + QStringLiteral(": ") + NotFound(detail);
    case BuilderOutcome::NoText:
        return Failure(command) + QCoreApplication::translate(
                                      "BuilderMessages", ": вкладка закрыта или в ней нет текста");
    case BuilderOutcome::Unreachable:
    case BuilderOutcome::TimedOut:
        return Failure(command) + QStringLiteral(": ") + detail;
    }
    return {};
}

} // namespace scrivane
