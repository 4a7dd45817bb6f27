// The text the lexer scans without a copy: however it is made, changed, copied or moved, its
// bytes are followed by the zero bytes the lexer's block reads may touch.
#include "PaddedText.h"

#include "ByteBlocks.h"
#include "LexerScan.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace scrivane::test {
namespace {

// `make` runs inside the test, once per row, so a text is built and handed over under the trace of
// its own row. `text` is only a view, so the bytes it names must outlive the table.
struct MadeText {
    const char* how;
    std::function<PaddedText()> make;
    std::string_view text;
};

// Asks for a capacity no larger than the text, so a PaddedText that takes over the string has to
// find room for the padding itself. shrink_to_fit is a request the library may decline.
std::string Exactly(std::string_view text) {
    std::string bytes(text);
    bytes.shrink_to_fit();
    return bytes;
}

// Fills the first `filled` bytes and then changes the size. Resized(40, 10) leaves thirty old 'x'
// bytes behind the new end unless Resize clears them, and Resized(3, 4) shows that an added byte
// reads as zero.
PaddedText Resized(std::size_t filled, std::size_t size) {
    PaddedText text;
    text.Resize(filled);
    std::fill(text.data(), text.data() + filled, 'x');
    text.Resize(size);
    return text;
}

// The first text leaves bytes behind that a shorter second one must not expose as padding.
PaddedText Assigned(std::string_view first, std::string_view then) {
    PaddedText text(first);
    text.Assign(then);
    return text;
}

// `text` where a mapped file would lie: in storage of its own, a NUL and padding after it.
PaddedText Borrowed(std::string_view text) {
    // The padding is appended before data() is taken, because append may move the bytes. The
    // shared pointer goes along as the third argument, so the storage outlives this function.
    auto storage = std::make_shared<std::string>(text);
    storage->append(PaddedText::kTail, '\0');
    return {storage->data(), text.size(), storage};
}

// Stands before the table because rows hold views into it, and objects of one file are initialized
// in the order of their definition.
const std::string kLong(40, 'x');

// Expected texts with zero bytes in them are given with an explicit length, since a view made from
// a plain literal stops at the first NUL.
const MadeText kMadeTexts[] = {
    {"never filled", [] { return PaddedText(); }, ""},
    {"copied from a view", [] { return PaddedText(std::string_view("0001: wait")); }, "0001: wait"},
    {"taken from a string with no room", [] { return PaddedText(Exactly(kLong)); }, kLong},
    {"taken from a string with room",
     [] {
         // Room for 100 bytes with three in use: the padding fits without a new allocation.
         std::string bytes = "abc";
         bytes.reserve(100);
         return PaddedText(std::move(bytes));
     },
     "abc"},
    {"grown", [] { return Resized(0, 5); }, std::string_view("\0\0\0\0\0", 5)},
    {"shrunk after filling", [] { return Resized(40, 10); }, "xxxxxxxxxx"},
    {"grown after filling", [] { return Resized(3, 4); }, std::string_view("xxx\0", 4)},
    {"assigned a shorter text", [] { return Assigned(kLong, "ab"); }, "ab"},
    {"assigned a longer text", [] { return Assigned("ab", kLong); }, kLong},
    {"assigned a part of itself",
     [] {
         // The new text is a view into the old one, so the source bytes must be read before they
         // are overwritten or released. Of twenty digits, substr(15) leaves the last five,
         // "67890".
         PaddedText text(std::string_view("12345678901234567890"));
         text.Assign(text.View().substr(15));
         return text;
     },
     "67890"},
    {"without its first bytes",
     [] {
         PaddedText text(std::string_view("\xEF\xBB\xBF:L"));
         text.ErasePrefix(3);
         return text;
     },
     ":L"},
    {"without more bytes than it has",
     [] {
         // Asking for three of two bytes must stop at the end and give an empty text, not a
         // negative length.
         PaddedText text(std::string_view("ab"));
         text.ErasePrefix(3);
         return text;
     },
     ""},
    {"borrowed", [] { return Borrowed(kLong); }, kLong},
    {"borrowed, without its first bytes",
     [] {
         PaddedText text = Borrowed("\xEF\xBB\xBF:L");
         text.ErasePrefix(3);
         return text;
     },
     ":L"},
    {"borrowed, then grown",
     [] {
         // The two added bytes must read as zero, and the padding must follow the new end at byte
         // 5, not the old one at byte 3.
         PaddedText text = Borrowed("abc");
         text.Resize(5);
         return text;
     },
     std::string_view("abc\0\0", 5)},
    {"borrowed, then assigned a part of itself",
     [] {
         PaddedText text = Borrowed("12345678901234567890");
         text.Assign(text.View().substr(15));
         return text;
     },
     "67890"},
    {"borrowed, then written in place",
     [] {
         PaddedText text = Borrowed("abc");
         text.data()[0] = 'x';
         return text;
     },
     "xbc"},
    {"borrowed and copied, the original gone",
     [] {
         // The original is destroyed when the lambda returns, before the test reads the copy, so
         // the copy must keep the borrowed storage alive or have bytes of its own.
         const PaddedText original = Borrowed("abc");
         PaddedText copy = original;
         return copy;
     },
     "abc"},
    {"copied, the original gone",
     [] {
         const PaddedText original(kLong);
         PaddedText copy = original;
         return copy;
     },
     kLong},
    {"moved",
     [] {
         // The target starts with forty bytes, so any that survive the move would show up behind
         // "abc".
         PaddedText source(std::string_view("abc"));
         PaddedText target(kLong);
         target = std::move(source);
         return target;
     },
     "abc"},
};

TEST(PaddedText, EveryWayOfMakingItLeavesZerosAfterTheText) {
    for (const auto& made : kMadeTexts) {
        SCOPED_TRACE(made.how);
        const PaddedText text = made.make();
        EXPECT_EQ(text.View(), made.text);
        EXPECT_EQ(text.empty(), made.text.empty());
        // The bound is inclusive: the byte right after the text and kScanPadding more are checked.
        for (std::size_t i = 0; i <= kScanPadding; ++i) {
            EXPECT_EQ(text.data()[text.size() + i], '\0') << "byte " << i << " after the text";
        }
    }
}

// Tokens that run to the last byte make the lexer read blocks past it.
TEST(PaddedText, SharedTextScansAsACopyDoes) {
    for (const std::string_view tail : {"name", "1234", "; comment", "'text", "0x1F", "$var"}) {
        // Twenty shifts are more than one sixteen-byte block, so each tail starts at every offset
        // within a block. With twelve blanks, "name" ends exactly at byte 16.
        for (std::size_t blanks = 0; blanks < 20; ++blanks) {
            const std::string text = std::string(blanks, ' ') + std::string(tail);
            SCOPED_TRACE(text);
            TSynSannySyn copying;
            const auto fromCopy = ScanLine(copying, text, 1);
            TSynSannySyn sharing;
            sharing.SetLine(std::make_shared<const PaddedText>(Exactly(text)), 1);
            std::vector<std::string> fromShared;
            // SetLine has already scanned the first token, so the loop reads a token before it
            // calls Next.
            for (; !sharing.GetEol(); sharing.Next()) {
                fromShared.push_back(sharing.GetToken());
            }
            // Stops the test on unequal counts, since the loop below indexes both lists by the
            // same number.
            ASSERT_EQ(fromShared.size(), fromCopy.size());
            for (std::size_t i = 0; i < fromCopy.size(); ++i) {
                EXPECT_EQ(fromShared[i], fromCopy[i].text);
            }
        }
    }
}

} // namespace
} // namespace scrivane::test
