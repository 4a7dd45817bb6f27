// Sixteen bytes classified at once. A byte loop pays a mispredicted branch at the end of nearly
// every name, number or comment, because their lengths vary, and several instructions per byte;
// the lexer's hot rules instead take one block, read a bit set of its classes and find a run's
// end with a bit count.
//
// Contract: a block is read at `p` only where the text holds a NUL at or after `p` and at least
// kScanPadding bytes follow that NUL (PaddedText), so a read never leaves the buffer. Bytes past
// the NUL may be anything: every class below excludes NUL, so bits past it are never consulted.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace scrivane {

inline constexpr std::size_t kScanPadding = 16;

// What a block is asked for: bit i describes byte p[i].
struct BlockBits {
    unsigned digits; // "0".."9"
    unsigned hex;    // "0".."9", "A".."F", "a".."f"
    unsigned key;    // letters and "_"
    unsigned ident;  // letters, digits and "_"
};

// The byte-at-a-time form: the reference for the vector form, and the form used without SSE2.
inline BlockBits ScalarBlockBits(const std::uint8_t* p) {
    BlockBits b{0, 0, 0, 0};
    for (unsigned i = 0; i < 16; ++i) {
        const std::uint8_t c = p[i];
        const auto folded = static_cast<std::uint8_t>(c | 0x20);
        const bool digit = c >= '0' && c <= '9';
        const bool key = (folded >= 'a' && folded <= 'z') || c == '_';
        b.digits |= static_cast<unsigned>(digit) << i;
        b.hex |= static_cast<unsigned>(digit || (folded >= 'a' && folded <= 'f')) << i;
        b.key |= static_cast<unsigned>(key) << i;
        b.ident |= static_cast<unsigned>(key || digit) << i;
    }
    return b;
}

// Bit i set when p[i] is one of the stop bytes (a NUL, CR and LF are always stops).
inline unsigned ScalarStopBits(const std::uint8_t* p, std::uint8_t stop) {
    unsigned bits = 0;
    for (unsigned i = 0; i < 16; ++i) {
        const std::uint8_t c = p[i];
        bits |= static_cast<unsigned>(c == 0 || c == '\r' || c == '\n' || c == stop) << i;
    }
    return bits;
}

#if defined(__SSE2__)

namespace blocks {

inline __m128i Load(const std::uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline unsigned Bits(__m128i lanes) {
    return static_cast<unsigned>(_mm_movemask_epi8(lanes));
}

// Lanes in lo..hi. Bytes from 128 up compare as negative, so they are in no range.
inline __m128i Between(__m128i v, char lo, char hi) {
    return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(static_cast<char>(lo - 1))),
                         _mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(hi + 1))));
}

inline __m128i Equal(__m128i v, char c) {
    return _mm_cmpeq_epi8(v, _mm_set1_epi8(c));
}

} // namespace blocks

inline BlockBits ClassifyBlock(const std::uint8_t* p) {
    using namespace blocks;
    const __m128i v = Load(p);
    // Setting bit 5 folds letters to lower case; no other byte folds into "a".."z".
    const __m128i folded = _mm_or_si128(v, _mm_set1_epi8(0x20));
    const __m128i digits = Between(v, '0', '9');
    const __m128i key = _mm_or_si128(Between(folded, 'a', 'z'), Equal(v, '_'));
    return BlockBits{Bits(digits), Bits(_mm_or_si128(digits, Between(folded, 'a', 'f'))), Bits(key),
                     Bits(_mm_or_si128(key, digits))};
}

inline unsigned StopBits(const std::uint8_t* p, std::uint8_t stop) {
    using namespace blocks;
    const __m128i v = Load(p);
    const __m128i lineEnds = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_setzero_si128()),
                                          _mm_or_si128(Equal(v, '\r'), Equal(v, '\n')));
    return Bits(_mm_or_si128(lineEnds, Equal(v, static_cast<char>(stop))));
}

#else

inline BlockBits ClassifyBlock(const std::uint8_t* p) {
    return ScalarBlockBits(p);
}

inline unsigned StopBits(const std::uint8_t* p, std::uint8_t stop) {
    return ScalarStopBits(p, stop);
}

#endif

// How many of the block's sixteen bytes lead with their bit set (16: all of them).
inline std::int32_t LeadingRun(unsigned bits) {
    return std::countr_zero(~bits);
}

// The offset of the first byte from `r` on that is outside the class `kClass` names.
template <unsigned BlockBits::*kClass>
std::int32_t RunEnd(const std::uint8_t* s, std::int32_t r) {
    for (;;) {
        const std::int32_t n = LeadingRun(ClassifyBlock(s + r).*kClass);
        if (n < 16) {
            return r + n;
        }
        r += 16;
    }
}

// The offset of the first NUL, CR, LF or `stop` from `r` on.
inline std::int32_t StopEnd(const std::uint8_t* s, std::int32_t r, std::uint8_t stop) {
    for (;;) {
        const unsigned bits = StopBits(s + r, stop);
        if (bits != 0) {
            return r + std::countr_zero(bits);
        }
        r += 16;
    }
}

// The sum of the letter values (A..Z and a..z 1..26, "_" 31) of the `length` name characters
// at `p`: a letter or "_" is worth its low five bits.
inline std::int32_t LetterSum(const std::uint8_t* p, std::int32_t length) {
#if defined(__SSE2__)
    if (length <= 16) {
        // Sixteen low-five-bit masks, then sixteen zeros: read from 16 - length on, the first
        // `length` bytes keep their value.
        alignas(16) static constexpr std::array<std::uint8_t, 32> kPrefix = {
            31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31};
        const __m128i mask = blocks::Load(kPrefix.data() + 16 - length);
        const __m128i sums =
            _mm_sad_epu8(_mm_and_si128(blocks::Load(p), mask), _mm_setzero_si128());
        return _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
    }
#endif
    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < length; ++i) {
        sum += p[i] & 0x1F;
    }
    return sum;
}

} // namespace scrivane
