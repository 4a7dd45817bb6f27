// Letter case for names of the script language: only the ASCII letters have a case here, in
// Windows-1251 and UTF-8 alike and whatever the C library's locale. The scanner, the run, the
// command line and the window all compare names without regard to case through these.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace scrivane {

constexpr char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
constexpr char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

inline std::string UpperKey(std::string_view text) {
    std::string key(text);
    for (char& c : key) {
        c = AsciiUpper(c);
    }
    return key;
}

// Eight bytes at once with their ASCII small letters made capital; other bytes stay.
constexpr std::uint64_t AsciiUpperWord(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    const std::uint64_t low7 = word & ~kHigh;
    // Bit 7 of each byte: its low seven bits reach 'a', and they go past 'z'.
    const std::uint64_t fromA = low7 + (0x80 - 'a') * kOnes;
    const std::uint64_t pastZ = low7 + (0x80 - 'z' - 1) * kOnes;
    const std::uint64_t small = fromA & ~pastZ & ~word & kHigh;
    return word - (small >> 2);
}

// The `n` bytes at `p` (fewer than eight) as a word, the first byte lowest, the rest zero.
// Names mostly end in such a tail: two or three loads that may overlap read it, where a copy
// of varying length would call the library.
inline std::uint64_t LoadShortTail(const char* p, std::size_t n) {
    const auto byte = [p](std::size_t i) {
        return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    };
    if (n >= 4) {
        std::uint32_t head = 0;
        std::uint32_t last = 0;
        std::memcpy(&head, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        return head | static_cast<std::uint64_t>(last) << (8 * (n - 4));
    }
    return n == 0 ? 0 : byte(0) | byte(n / 2) | byte(n - 1);
}

// Names are short and mostly equal as bytes when they match, so whole words are compared
// first and folded only when they differ.
inline bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    const auto same = [](std::uint64_t x, std::uint64_t y) {
        return x == y || AsciiUpperWord(x) == AsciiUpperWord(y);
    };
    std::size_t i = 0;
    for (; i + 8 <= a.size(); i += 8) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (!same(x, y)) {
            return false;
        }
    }
    return same(LoadShortTail(a.data() + i, a.size() - i),
                LoadShortTail(b.data() + i, b.size() - i));
}

// Three-way comparison without regard to case.
inline int CompareText(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(AsciiUpper(a[i]));
        const auto cb = static_cast<unsigned char>(AsciiUpper(b[i]));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

// Hashing and equality without regard to case, usable for lookups by string_view.
struct CaseInsensitiveHash {
    using is_transparent = void;
    // Eight bytes at a time. Setting bit 5 of every byte folds the letters' cases together;
    // other bytes that it merges only share a hash, and equality still tells them apart.
    std::size_t operator()(std::string_view text) const noexcept {
        constexpr std::uint64_t kFold = 0x2020202020202020u;
        std::uint64_t h = 0x9E3779B97F4A7C15u ^ text.size();
        std::size_t i = 0;
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, 8);
            h = Mix(h ^ (word | kFold));
        }
        if (i < text.size()) {
            h = Mix(h ^ (LoadShortTail(text.data() + i, text.size() - i) | kFold));
        }
        return static_cast<std::size_t>(Finish(h));
    }

private:
    static constexpr std::uint64_t Mix(std::uint64_t x) {
        x *= 0xBF58476D1CE4E5B9u;
        return x ^ (x >> 31);
    }
    // A product carries each input bit only towards the higher bits, so without this step the
    // bits a table takes its slot from would ignore a name's last bytes ("$ARR1234" and
    // "$ARR1299" would crowd into one run of slots).
    static constexpr std::uint64_t Finish(std::uint64_t x) {
        x ^= x >> 32;
        x *= 0x94D049BB133111EBu;
        return x ^ (x >> 29);
    }
};

struct CaseInsensitiveEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        return SameText(a, b);
    }
};

} // namespace scrivane
