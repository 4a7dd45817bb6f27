// A generated thread source for the engine's benchmark: thousands of distinct globals and
// locals, arrays declared in var blocks, timers, status texts, thread creation and comments.
#pragma once

#include "Choices.h"

#include <cstdint>
#include <string>

namespace scrivane::bench {

// Appends one piece of script per index, choosing its shape from the index modulo 16 and filling
// in numbers drawn from a Choices with a constant seed. Both name numbers are drawn before the
// switch, even for shapes that use neither, so adding, dropping or reordering a draw shifts the
// numbers of everything after it. Labels are built from the index instead, which keeps them
// unique. Zero gives an empty string.
inline std::string MakeEngineScript(std::size_t lines) {
    std::string s;
    s.reserve(lines * 20);
    Choices choices(0x9E3779B97F4A7C15u);
    for (std::size_t i = 0; i < lines; ++i) {
        const std::string g = std::to_string(choices.Below(4000));
        const std::string l = std::to_string(choices.Below(3000));
        switch (i % 16) {
        case 0:
            // This piece spans three lines, so the text holds more lines than asked for: 16 passes
            // give 18.
            s +=
                "var\r\n  $ARR" + g + ": array " + std::to_string(1 + choices.Below(8)) + "\r\nend";
            break;
        case 1:
            s += "0004: $G" + g + " = " + std::to_string(choices.Below(100000));
            break;
        case 2:
            s += "0006: " + l + "@ = $G" + g;
            break;
        case 3:
            s += "014E: start_timer $TIMER" + std::to_string(choices.Below(9)) + " 0";
            break;
        case 4:
            s += "0151: $TEXT" + std::to_string(choices.Below(19)) + " 'STR'";
            break;
        case 5:
            s += "  0008: $ARR" + g + "[" + std::to_string(choices.Below(4)) + "] += 1 // note";
            break;
        case 6:
            s += "0038:   $ARR" + g + "[" + l + "@] == " + l + "@";
            break;
        case 7:
            s += ":LABEL_" + std::to_string(i);
            break;
        // The test holds for i = 8, 264, 520, one in 16 of the passes that get here.
        case 8:
            // Thread creation is rare in real threads.
            s += i % 256 == 8
                     ? "004F: create_thread @T" + std::to_string(choices.Below(50)) + " " + l + "@"
                     : "0008: " + l + "@ += 1";
            break;
        case 9:
            s += "05AA: s$NAME" + g + " = 'TEXT' {comment $X}";
            break;
        case 10:
            // Three back from here is the label shape, so the target exists: i = 26 jumps to
            // LABEL_23.
            s += "0002: jump @LABEL_" + std::to_string(i - 3);
            break;
        case 11:
            s += "0001: wait " + std::to_string(choices.Below(1000)) + " ms";
            break;
        case 12:
            s += "00D6: if and";
            break;
        case 13:
            s += "0019:   " + l + "@v > 10.5";
            break;
        case 14:
            s += "; a comment with $NOT_A_VAR";
            break;
        default:
            s += "004D: jump_if_false @LABEL_" + std::to_string(i);
            break;
        }
        s += "\r\n";
    }
    return s;
}

} // namespace scrivane::bench
