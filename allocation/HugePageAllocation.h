// How the two programs allocate their large buffers. The source as read, its line list, the
// result and the editors' text run to tens of megabytes; set up page by page, they cost the
// kernel one fault per 4 KiB page: more than a tenth of a command-line run, and in the window
// stretches of several hundred milliseconds without an answer. HugePageAllocation.cpp therefore
// replaces the global operator new and delete of the program that links it (scrivane-cli and
// scrivane, and their benchmarks, never the libraries): a block of kHugePageBlock bytes or
// more is mapped on its own, aligned for transparent huge pages and marked for them, one fault
// per 2 MiB; smaller blocks go to malloc as always. Sanitizer builds and Windows keep the
// system's allocator.
#pragma once

#include <cstddef>

namespace scrivane {

inline constexpr std::size_t kHugePage = std::size_t{2} << 20;
inline constexpr std::size_t kHugePageBlock = std::size_t{4} << 20;

// False in a build whose allocator a sanitizer brings, and on Windows: blocks then come from
// that allocator, unaligned.
bool MapsLargeBlocksToHugePages();

} // namespace scrivane
