#include "PaddedText.h"

#include "ByteBlocks.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace scrivane {
namespace {

// The NUL that ends the text and the bytes a block read may touch after it.
constexpr std::size_t kTail = 1 + kScanPadding;

// What an empty text reads as before it owns any bytes.
constexpr std::array<char, kTail> kNoText{};

} // namespace

PaddedText::PaddedText(std::string_view text) {
    Assign(text);
}

PaddedText::PaddedText(std::string&& text) : bytes_(std::move(text)) {
    bytes_.append(kTail, '\0');
}

PaddedText::PaddedText(PaddedText&& other) noexcept : bytes_(std::move(other.bytes_)) {
    other.bytes_.clear();
}

PaddedText& PaddedText::operator=(PaddedText&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    other.bytes_.clear();
    return *this;
}

const char* PaddedText::data() const {
    return bytes_.empty() ? kNoText.data() : bytes_.data();
}

char* PaddedText::data() {
    return bytes_.data();
}

std::size_t PaddedText::size() const {
    return bytes_.empty() ? 0 : bytes_.size() - kTail;
}

void PaddedText::Resize(std::size_t size) {
    bytes_.resize(size + kTail);
    std::memset(bytes_.data() + size, 0, kTail);
}

void PaddedText::Assign(std::string_view text) {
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
    bytes_.erase(0, std::min(count, size()));
}

} // namespace scrivane
