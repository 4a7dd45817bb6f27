#include "MappedSource.h"

#ifdef _WIN32

std::optional<scrivane::PaddedText> scrivane::cli::MapSource(int /*fd*/, std::size_t /*size*/) {
    return std::nullopt;
}

#else

#include <cerrno>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>

namespace scrivane::cli {
namespace {

// Fills `count` bytes at `to` from `offset` on; false when the file ends first.
bool ReadExactly(int fd, char* to, std::size_t count, off_t offset) {
    while (count > 0) {
        const ssize_t got = ::pread(fd, to, count, offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        to += got;
        count -= static_cast<std::size_t>(got);
        offset += got;
    }
    return true;
}

} // namespace

// One anonymous mapping, zero throughout, holds text and tail; the file's whole pages are then
// mapped over its start, all at once (MAP_POPULATE) rather than a fault per page.
std::optional<PaddedText> MapSource(int fd, std::size_t size) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t length = (size + PaddedText::kTail + page - 1) / page * page;
    void* const block =
        ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        return std::nullopt;
    }
    auto storage = std::shared_ptr<void>(block, [length](void* at) { ::munmap(at, length); });
    char* const text = static_cast<char*>(block);
    const std::size_t wholePages = size / page * page;
    if (wholePages > 0 && ::mmap(text, wholePages, PROT_READ,
                                 MAP_PRIVATE | MAP_FIXED | MAP_POPULATE, fd, 0) == MAP_FAILED) {
        return std::nullopt;
    }
    if (!ReadExactly(fd, text + wholePages, size - wholePages, static_cast<off_t>(wholePages))) {
        return std::nullopt;
    }
    return PaddedText(text, size, std::move(storage));
}

} // namespace scrivane::cli

#endif
