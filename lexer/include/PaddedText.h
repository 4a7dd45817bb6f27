// Text the lexer may scan without a copy. The lexer reads its text in blocks that can run past
// the last byte; a PaddedText owns zero bytes after its text for those reads, so that they are
// defined, and keeps them through every change and copy. The text is NUL-terminated.
//
// It is made where bytes enter a program (a file read or mapped, lines joined for a run) and
// handed to the lexer shared (TSynSannySyn::SetLine), so a whole script is never copied for
// scanning.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace scrivane {

class PaddedText {
public:
    // The bytes after the text that a scan may read: its NUL and the padding after that.
    static constexpr std::size_t kTail = 17;

    PaddedText() = default;
    // Copies `text`.
    explicit PaddedText(std::string_view text);
    // Takes the bytes of `text` over. The padding goes into their spare capacity when it has
    // room, so a string read with room to spare becomes a PaddedText without a copy.
    explicit PaddedText(std::string&& text);
    // Borrows the `size` bytes at `text`, which `storage` keeps in place (a mapped file, say):
    // a NUL must follow them there, and kTail bytes from it on must be readable. Nothing is
    // copied until the text is changed, other than by ErasePrefix.
    PaddedText(const char* text, std::size_t size, std::shared_ptr<const void> storage);
    PaddedText(const PaddedText&) = default;
    PaddedText& operator=(const PaddedText&) = default;
    // The text moved from is left empty.
    PaddedText(PaddedText&& other) noexcept;
    PaddedText& operator=(PaddedText&& other) noexcept;
    ~PaddedText() = default;

    [[nodiscard]] std::string_view View() const { return {data(), size()}; }
    [[nodiscard]] const char* data() const;
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] bool empty() const { return size() == 0; }

    // For filling in place: the text becomes `size` bytes long, keeping its first bytes; new
    // bytes are zero. The bytes up to size() may then be written through data().
    void Resize(std::size_t size);
    [[nodiscard]] char* data();
    // Replaces the text with a copy of `text`, reusing the storage it has.
    void Assign(std::string_view text);
    // Drops the first `count` bytes (all of them when the text is shorter).
    void ErasePrefix(std::size_t count);

private:
    // Makes the borrowed text a text of its own before it changes.
    void Own();

    // The text and then the padding; no bytes at all for a text never filled or borrowed,
    // which reads as empty.
    std::string bytes_;
    // A borrowed text, when `storage_` is set.
    const char* borrowed_ = nullptr;
    std::size_t borrowedSize_ = 0;
    std::shared_ptr<const void> storage_;
};

} // namespace scrivane
