#include "HugePageAllocation.h"

// The sanitizers keep their own allocator; Windows has no transparent huge pages to ask for.
#if defined(__SANITIZE_ADDRESS__) || defined(_WIN32)
#define SCRIVANE_SYSTEM_ALLOCATOR
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define SCRIVANE_SYSTEM_ALLOCATOR
#endif
#endif

#ifdef SCRIVANE_SYSTEM_ALLOCATOR

bool scrivane::MapsLargeBlocksToHugePages() {
    return false;
}

#else

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <sys/mman.h>

namespace {

using scrivane::kHugePage;
using scrivane::kHugePageBlock;

constexpr std::size_t RoundUp(std::size_t size, std::size_t unit) {
    return (size + unit - 1) / unit * unit;
}

// The live mapped blocks; a program holds only a handful of such buffers at a time. Every
// member is constant-initialised, so the registry works before any constructor has run.
class HugePageBlocks {
public:
    void* Map(std::size_t size) {
        const std::size_t length = RoundUp(size, kHugePage);
        // One huge page more than needed, so that a 2 MiB boundary lies within; the rest is
        // handed back.
        const std::size_t mapped = length + kHugePage;
        void* raw =
            ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) {
            return nullptr;
        }
        const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(raw) % kHugePage;
        const std::size_t lead = misalignment == 0 ? 0 : kHugePage - misalignment;
        char* const block = static_cast<char*>(raw) + lead;
        if (lead > 0) {
            ::munmap(raw, lead);
        }
        if (mapped - lead > length) {
            ::munmap(block + length, mapped - lead - length);
        }
        ::madvise(block, length, MADV_HUGEPAGE);
        if (!Remember(block, length)) {
            ::munmap(block, length);
            return nullptr;
        }
        return block;
    }

    // Unmaps `pointer` when it is one of the mapped blocks.
    bool Unmap(void* pointer) {
        std::size_t length = 0;
        {
            const std::lock_guard lock(mutex_);
            if (count_ == 0) {
                return false;
            }
            std::size_t i = 0;
            while (i < count_ && blocks_[i].start != pointer) {
                ++i;
            }
            if (i == count_) {
                return false;
            }
            length = blocks_[i].length;
            blocks_[i] = blocks_[--count_];
        }
        ::munmap(pointer, length);
        return true;
    }

private:
    struct Block {
        void* start;
        std::size_t length;
    };

    bool Remember(void* start, std::size_t length) {
        const std::lock_guard lock(mutex_);
        if (count_ == blocks_.size()) {
            return false;
        }
        blocks_[count_++] = Block{start, length};
        return true;
    }

    std::mutex mutex_;
    std::array<Block, 64> blocks_{};
    std::size_t count_ = 0;
};

constinit HugePageBlocks hugePageBlocks;

void* Allocate(std::size_t size) {
    if (size >= kHugePageBlock) {
        if (void* block = hugePageBlocks.Map(size)) {
            return block;
        }
    }
    for (;;) {
        if (void* block = std::malloc(size == 0 ? 1 : size)) {
            return block;
        }
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            throw std::bad_alloc();
        }
        handler();
    }
}

// Mapped blocks start on a huge page boundary; malloc hardly ever hands out such an address,
// so nearly every release goes to free without a look at the registry.
void Release(void* pointer) noexcept {
    const bool maybeMapped = reinterpret_cast<std::uintptr_t>(pointer) % kHugePage == 0;
    if (pointer != nullptr && !(maybeMapped && hugePageBlocks.Unmap(pointer))) {
        std::free(pointer);
    }
}

} // namespace

bool scrivane::MapsLargeBlocksToHugePages() {
    return true;
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* pointer) noexcept {
    Release(pointer);
}
void operator delete[](void* pointer) noexcept {
    Release(pointer);
}
void operator delete(void* pointer, std::size_t /*size*/) noexcept {
    Release(pointer);
}
void operator delete[](void* pointer, std::size_t /*size*/) noexcept {
    Release(pointer);
}

#endif
