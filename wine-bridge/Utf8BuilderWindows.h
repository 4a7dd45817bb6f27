// The builder's windows through the Win32 API, their texts read as Unicode and given out in
// UTF-8, so that a caption reaches the Linux side whatever ANSI code page Wine gives this program.
#pragma once

#include "BuilderWindows.h"

#include <memory>

namespace scrivane::bridge {

std::unique_ptr<TBuilderWindows> MakeUtf8BuilderWindows();

} // namespace scrivane::bridge
