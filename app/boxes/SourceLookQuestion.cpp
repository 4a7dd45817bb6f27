#include "boxes/SourceLookQuestion.h"

#include "boxes/QuestionBox.h"
#include "language/AppLanguage.h"

#include <QCoreApplication>
#include <QDir>

namespace scrivane {
namespace {

// The one translation context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SourceLookQuestion)
};

const QString kBoxName = QStringLiteral("SourceLookBox");

} // namespace

QString SourceLookText(SourceLook look) {
    return QString::fromStdString(SourceLookMessage(look, TextEncoding::Utf8, WindowLanguage()));
}

bool AskConvertAnyway(QWidget* parent, SourceLook look) {
    return look == SourceLook::Text ||
           AskYesNo(parent, kBoxName,
                    //: %1: why the source does not look like source code, a sentence without its
                    //: full stop
                    Texts::tr("%1.\nВсё равно преобразовать?").arg(SourceLookText(look)));
}

bool AskOpenAnyway(QWidget* parent, const QString& path, SourceLook look) {
    return look == SourceLook::Text ||
           AskYesNo(parent, kBoxName,
                    //: %1: the file's path; %2: why it does not look like source code, a sentence
                    //: without its full stop
                    Texts::tr("Файл \"%1\" не похож на исходный код.\n%2.\nВсё равно открыть?")
                        .arg(QDir::toNativeSeparators(path), SourceLookText(look)));
}

} // namespace scrivane
