#include "BuilderLink.h"

#include <QApplication>
#include <QClipboard>

namespace scrivane {
namespace {

class TClipboardBuilderLink : public TBuilderLink {
public:
    void HandOver(const QString& text) override { QApplication::clipboard()->setText(text); }
    [[nodiscard]] QStringList EditorTabNames() override { return {}; }
};

} // namespace

std::unique_ptr<TBuilderLink> MakeBuilderLink() {
    return std::make_unique<TClipboardBuilderLink>();
}

} // namespace scrivane
