// The hand-over to a running script builder ("Копировать в SB") and the list of its open
// editor tabs ("Копировать из:"). The window only calls this interface; how the builder is
// reached depends on the platform.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace scrivane {

class TBuilderLink {
public:
    virtual ~TBuilderLink() = default;
    // `text`: the result editor's lines joined by CR LF, no line end after the last.
    virtual void HandOver(const QString& text) = 0;
    [[nodiscard]] virtual QStringList EditorTabNames() = 0;
};

// The running builder, reached through the platform's windows and the clipboard.
std::unique_ptr<TBuilderLink> MakeBuilderLink();

} // namespace scrivane
