// A generated whole main script for the outline's benchmark: a top that defines missions and
// starts threads, thread and mission bodies with loops, jumps and gosubs into subroutines
// shared over the file, globals used by several of them, and comments.
#pragma once

#include "Choices.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace scrivane::bench {

// Writes a top section that declares the missions and starts the threads, then one body per
// thread, mission and subroutine, all through the same lambda. The counts at the head drive both
// the references and the loops that write their targets, so a name used at the top has its body
// further down. The bodies share one Choices with a constant seed, so their order decides which
// numbers each gets.
inline std::string MakeWholeScript(std::size_t lines) {
    constexpr std::size_t kThreads = 16;
    constexpr std::size_t kMissions = 5;
    constexpr std::size_t kSubs = 40;
    Choices choices(0x2545F4914F6CDD1Du);
    const std::size_t bodies = kThreads + kMissions + kSubs;
    // The 61 bodies split the requested lines evenly but get at least 64 each: 10000 gives 163,
    // while 3904 or fewer gives 64.
    const std::size_t bodyLines = lines > 64 * bodies ? lines / bodies : 64;
    std::string s =
        "{ index: :MAIN_LOOP }\r\nDEFINE MISSIONS " + std::to_string(kMissions) + "\r\n";
    for (std::size_t m = 0; m < kMissions; ++m) {
        s += "DEFINE MISSION " + std::to_string(m) + " AT @MISSION_" + std::to_string(m) + "\r\n";
    }
    for (std::size_t t = 0; t < kThreads; ++t) {
        s += "004F: create_thread @THREAD_" + std::to_string(t) + "\r\n";
    }
    // Mission 1 has to be among those defined above, so kMissions must stay at 2 or more.
    s += ":MAIN_LOOP\r\nwait 250\r\n0417: start_mission 1\r\njump @MAIN_LOOP\r\n";
    const auto body = [&](const std::string& label, const char* end) {
        s += ":" + label + "\r\n";
        for (std::size_t i = 0; i < bodyLines; ++i) {
            switch (i % 8) {
            case 0:
                s += ":" + label + "_" + std::to_string(i) + "\r\n";
                break;
            case 1:
                s += "0004: $G" + std::to_string(choices.Below(3000)) + " = " + std::to_string(i) +
                     "\r\n";
                break;
            case 2:
                // Subroutine bodies come through here too, so subroutines also call one another.
                s += "0050: gosub @SUB_" + std::to_string(choices.Below(kSubs)) + "\r\n";
                break;
            case 3:
                s += "  0008: " + std::to_string(choices.Below(30)) + "@ += 1 // count\r\n";
                break;
            case 4:
                s += "00D6: if\r\n";
                break;
            case 5:
                s += "0038:   $G" + std::to_string(choices.Below(3000)) + " == 1\r\n";
                break;
            case 6:
                // Six back is the label that opened this group of eight: i = 14 jumps to the
                // body's label 8, closing a loop.
                s += "004D: jf @" + label + "_" + std::to_string(i - 6) + "\r\n";
                break;
            default:
                s += "0001: wait 0\r\n";
                break;
            }
        }
        s += end;
    };
    for (std::size_t t = 0; t < kThreads; ++t) {
        // Each thread ends with a jump to the label that thread 0 writes at i = 0.
        body("THREAD_" + std::to_string(t), "0002: jump @THREAD_0_0\r\n");
    }
    for (std::size_t m = 0; m < kMissions; ++m) {
        body("MISSION_" + std::to_string(m), "0051: return\r\n");
    }
    for (std::size_t j = 0; j < kSubs; ++j) {
        body("SUB_" + std::to_string(j), "0051: return\r\n");
    }
    return s;
}

} // namespace scrivane::bench
