#include "boxes/SourceLookQuestion.h"

#include "boxes/QuestionBox.h"
#include "language/AppLanguage.h"

#include <QCoreApplication>
#include <QDir>

namespace scrivane {
namespace {

const QString kBoxName = QStringLiteral("SourceLookBox");

} // namespace

QString SourceLookText(SourceLook look) {
    return QString::fromStdString(SourceLookMessage(look, TextEncoding::Utf8, WindowLanguage()));
}

bool AskConvertAnyway(QWidget* parent, SourceLook look) {
    return look == SourceLook::Text ||
           AskYesNo(
               parent, kBoxName,
               QCoreApplication::translate("SourceLookQuestion", "%1.\nВсё равно преобразовать?")
                   .arg(SourceLookText(look)));
}

bool AskOpenAnyway(QWidget* parent, const QString& path, SourceLook look) {
    return look == SourceLook::Text ||
           AskYesNo(parent, kBoxName,
                    QCoreApplication::translate(
                        "SourceLookQuestion",
                        "Файл \"%1\" не похож на исходный код.\n%2.\nВсё равно открыть?")
                        .arg(QDir::toNativeSeparators(path), SourceLookText(look)));
}

} // namespace scrivane
