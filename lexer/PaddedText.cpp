/*
 * Keeps a text with NUL bytes after its end, so that block reads may run past it. The text lies
 * either in bytes_, tail included, or in borrowed memory that storage_ keeps alive; a non-null
 * storage_ decides which. Writing through data() or resizing first copies borrowed text into
 * bytes_, while dropping a prefix leaves it borrowed.
 */
#include "PaddedText.h"

#include "ByteBlocks.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace scrivane {
namespace {

constexpr std::size_t kTail = PaddedText::kTail;
static_assert(kTail == 1 + kScanPadding, "the NUL that ends the text and a block read after it");

// What an empty text reads as before it owns any bytes.
constexpr std::array<char, kTail> kNoText{};

} // namespace

PaddedText::PaddedText(std::string_view text) {
    Assign(text);
}

PaddedText::PaddedText(std::string&& text) : bytes_(std::move(text)) {
    bytes_.append(kTail, '\0');
}

// Copies and checks nothing: the caller provides the tail after `text`, and `storage` must not be
// null, or the object reads as empty.
PaddedText::PaddedText(const char* text, std::size_t size, std::shared_ptr<const void> storage)
    : borrowed_(text), borrowedSize_(size), storage_(std::move(storage)) {}

PaddedText::PaddedText(PaddedText&& other) noexcept
    : bytes_(std::move(other.bytes_)), borrowed_(std::exchange(other.borrowed_, nullptr)),
      borrowedSize_(std::exchange(other.borrowedSize_, 0)), storage_(std::move(other.storage_)) {
    // A moved-from string has unspecified contents; cleared, it makes size() give 0 instead of
    // subtracting kTail from whatever is left.
    other.bytes_.clear();
}

PaddedText& PaddedText::operator=(PaddedText&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    other.bytes_.clear();
    borrowed_ = std::exchange(other.borrowed_, nullptr);
    borrowedSize_ = std::exchange(other.borrowedSize_, 0);
    storage_ = std::move(other.storage_);
    return *this;
}

const char* PaddedText::data() const {
    if (storage_ != nullptr) {
        return borrowed_;
    }
    return bytes_.empty() ? kNoText.data() : bytes_.data();
}

char* PaddedText::data() {
    Own();
    return bytes_.data();
}

std::size_t PaddedText::size() const {
    if (storage_ != nullptr) {
        return borrowedSize_;
    }
    return bytes_.empty() ? 0 : bytes_.size() - kTail;
}

void PaddedText::Own() {
    if (storage_ == nullptr) {
        return;
    }
    bytes_.reserve(borrowedSize_ + kTail);
    bytes_.assign(borrowed_, borrowedSize_);
    bytes_.append(kTail, '\0');
    borrowed_ = nullptr;
    borrowedSize_ = 0;
    // Released last, since this may free the bytes just copied.
    storage_.reset();
}

void PaddedText::Resize(std::size_t size) {
    Own();
    bytes_.resize(size + kTail);
    // Shrinking leaves old text where the tail now begins: going from 10 to 4 bytes, offsets 4 to
    // 9 still hold characters until this clears them.
    std::memset(bytes_.data() + size, 0, kTail);
}

void PaddedText::Assign(std::string_view text) {
    if (storage_ != nullptr) {
        // `text` may lie in the borrowed bytes, which stay until the copy is made.
        const std::shared_ptr<const void> storage = std::move(storage_);
        borrowed_ = nullptr;
        borrowedSize_ = 0;
        bytes_.clear();
        Assign(text);
        return;
    }
    if (bytes_.capacity() < text.size() + kTail) {
        // Filled apart, so that `text` may lie in the storage it replaces.
        std::string bytes;
        bytes.reserve(text.size() + kTail);
        bytes.assign(text);
        bytes_ = std::move(bytes);
    } else {
        bytes_.assign(text);
    }
    bytes_.append(kTail, '\0');
}

void PaddedText::ErasePrefix(std::size_t count) {
    if (storage_ != nullptr) {
        const std::size_t erased = std::min(count, borrowedSize_);
        borrowed_ += erased;
        borrowedSize_ -= erased;
        return;
    }
    // Capped at size() so the tail survives: erasing 9 from a text of 5 removes 5 and leaves just
    // the NULs.
    bytes_.erase(0, std::min(count, size()));
}

} // namespace scrivane
