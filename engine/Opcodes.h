// The opcodes the run acts on, by the builder's command words where it has one, and the groups
// that phase 2 sorts lines into. A line's opcode is a number (LineOpcodeOf); a line that
// starts with "8" instead of "0" has a number of its own and is none of these.
#pragma once

#include <array>
#include <cstdint>

namespace scrivane {

// What LineOpcodeOf answers for a line that starts with no opcode and no known command word.
inline constexpr std::uint32_t kNoOpcode = 0x0000;

// Replaced by their CLEO variants in phase 4.
inline constexpr std::uint32_t kEndThread = 0x004E;      // end_thread
inline constexpr std::uint32_t kCreateThread = 0x004F;   // create_thread
inline constexpr std::uint32_t kCreateThreadWb = 0x00D7; // create_thread_wb
inline constexpr std::uint32_t kStartMission = 0x0417;   // start_mission

// What phase 2 does with a line's opcode.
enum class OpcodeGroup : std::uint8_t {
    Other,
    MissionMarker, // the source is a mission, when the thread type is detected
    Timer,         // the line's first global is a timer
    StatusText,    // the line's first global is a status text
};

struct GroupedOpcode {
    std::uint32_t opcode;
    OpcodeGroup group;
};

inline constexpr auto kGroupedOpcodes = std::to_array<GroupedOpcode>({
    {0x0070, OpcodeGroup::MissionMarker},
    {0x00D8, OpcodeGroup::MissionMarker}, // mission_cleanup
    {0x014E, OpcodeGroup::Timer},         // start_timer_at
    {0x014F, OpcodeGroup::Timer},
    {0x03C3, OpcodeGroup::Timer},
    {0x0890, OpcodeGroup::Timer},
    {0x0151, OpcodeGroup::StatusText}, // remove_status_text
    {0x03C4, OpcodeGroup::StatusText},
    {0x04F7, OpcodeGroup::StatusText},
    {0x059C, OpcodeGroup::StatusText},
});

constexpr OpcodeGroup GroupOf(std::uint32_t opcode) {
    for (const GroupedOpcode& entry : kGroupedOpcodes) {
        if (entry.opcode == opcode) {
            return entry.group;
        }
    }
    return OpcodeGroup::Other;
}

} // namespace scrivane
