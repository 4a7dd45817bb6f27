#include "BuilderLink.h"

#include "BuilderHandOver.h"

namespace scrivane {
namespace {

// The platform's builder windows and the application's clipboard.
class TSystemBuilderLink : public TBuilderLink {
public:
    void HandOver(const QString& text) override { HandOverToBuilder(text); }
    [[nodiscard]] QStringList EditorTabNames() override { return BuilderTabCaptions(); }
};

} // namespace

std::unique_ptr<TBuilderLink> MakeBuilderLink() {
    return std::make_unique<TSystemBuilderLink>();
}

} // namespace scrivane
