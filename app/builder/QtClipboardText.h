// The system clipboard through Qt. On X11 the text is a selection that this process owns, so it
// stays available to other programs as long as the process runs.
#pragma once

#include "BuilderWindows.h"

namespace scrivane {

class TQtClipboardText final : public TClipboardText {
public:
    void SetText(const std::string& text) override;
};

} // namespace scrivane
