// What the user reads about how a builder command ended, the same whichever way the builder is
// reached.
#pragma once

#include "builder/BuilderLink.h"

#include <cstdint>

namespace scrivane {

enum class BuilderCommand : std::uint8_t { HandOver, ListTabs, ReadTab };

// `detail` completes the message: for Done the builder's caption (HandOver) or the tab's
// (ReadTab); for NoBuilder where the builder was looked for, a phrase that follows "SB не найден"
// (may be empty); for Unreachable and TimedOut the reason. ListTabs' Done needs no words.
QString DescribeOutcome(BuilderCommand command, BuilderOutcome outcome, const QString& detail);

} // namespace scrivane
