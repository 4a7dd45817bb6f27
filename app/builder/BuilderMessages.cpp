#include "builder/BuilderMessages.h"

#include <QCoreApplication>
#include <array>

namespace scrivane {
namespace {

// The one translation context of this file's texts, with the table of them that it translates.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BuilderMessages)
public:
    // What a failed command has still done, or has not, before the reason.
    static constexpr std::array<const char*, 3> kFailures{
        QT_TR_NOOP("Текст результата помещён в буфер обмена, но в SB не передан"),
        QT_TR_NOOP("Список вкладок SB не получен"),
        QT_TR_NOOP("Текст вкладки SB не получен"),
    };
};

QString Failure(BuilderCommand command) {
    return Texts::tr(Texts::kFailures.at(static_cast<std::size_t>(command)));
}

QString NotFound(const QString& where) {
    return Texts::tr("SB не найден") + where;
}

QString Done(BuilderCommand command, const QString& caption) {
    switch (command) {
    case BuilderCommand::HandOver:
        if (caption.isEmpty()) {
            return Texts::tr("Результат передан в SB");
        }
        //: %1: the title of the builder window that received the result
        return Texts::tr("Результат передан в SB (окно «%1»)").arg(caption);
    case BuilderCommand::ListTabs:
        return {};
    case BuilderCommand::ReadTab:
        //: %1: the name of the builder's editor tab whose text was loaded
        return Texts::tr("Загружен текст вкладки SB «%1»").arg(caption);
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
            return NotFound(detail) + Texts::tr("; текст результата помещён в буфер обмена");
        }
        return command == BuilderCommand::ListTabs
                   ? NotFound(detail)
                   : Failure(command) + QStringLiteral(": ") + NotFound(detail);
    case BuilderOutcome::NoText:
        return Failure(command) + Texts::tr(": вкладка закрыта или в ней нет текста");
    case BuilderOutcome::Unreachable:
    case BuilderOutcome::TimedOut:
        return Failure(command) + QStringLiteral(": ") + detail;
    }
    return {};
}

} // namespace scrivane
