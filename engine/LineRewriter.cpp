/*
 * Rewrites one line in place at the end of a larger string, in a single pass from left to right.
 * The scan jumps between stop characters, steps over quotes and braces, ends at "//", and hands
 * each "$" to Global and, with gaps closed, each run of digits to Local. Both return the index at
 * which the scan goes on, which must lie past any number they wrote. The variable tables and slot
 * numbers must be complete beforehand; they are only read here, so two threads can each rewrite a
 * string of their own.
 */
#include "LineRewriter.h"

#include "LineOpcode.h"
#include "Phases.h"

#include <array>
#include <charconv>

namespace scrivane {
namespace {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsTypeLetter(char c) {
    return c == 's' || c == 'S' || c == 'v' || c == 'V';
}

// The characters at which the scan has something to decide, and the NUL that a string keeps
// after its end, so that the scan between stops needs no bounds check.
constexpr std::array<bool, 256> MakeStops(bool digits) {
    std::array<bool, 256> stops{};
    for (const char c : {'\'', '"', '{', '/', '$', '\0'}) {
        stops[static_cast<unsigned char>(c)] = true;
    }
    // Digits are stops only when gaps are closed; otherwise locals keep their numbers and the scan
    // can run past them.
    for (char c = '0'; digits && c <= '9'; ++c) {
        stops[static_cast<unsigned char>(c)] = true;
    }
    return stops;
}
constexpr std::array<bool, 256> kStops = MakeStops(false);
constexpr std::array<bool, 256> kStopsWithDigits = MakeStops(true);

class LineScan {
public:
    LineScan(const RunContext& run, std::string& text, std::size_t lineStart)
        : run_(run), st_(run.state), s_(text), start_(lineStart) {}

    // True when the line's text changed.
    bool Run() {
        const auto& stops = run_.options.closeGaps ? kStopsWithDigits : kStops;
        std::size_t i = start_;
        for (;;) {
            i = NextStop(i, stops);
            // A NUL inside the line stops the scan too, so the end is recognised by index; an
            // inner NUL falls through to the last branch and is stepped over.
            if (i >= s_.size()) {
                return changed_;
            }
            const char c = s_[i];
            if (c == '\'' || c == '"') {
                i = PastClosing(i, c);
            } else if (c == '{') {
                i = PastClosing(i, '}');
            } else if (c == '/' && i + 1 < s_.size() && s_[i + 1] == '/') {
                return changed_;
            } else if (c == '$') {
                i = Global(i);
            } else if (IsDigit(c) && run_.options.closeGaps) {
                i = Local(i);
            } else {
                ++i;
            }
        }
    }

private:
    // The text's start is held apart from the string, which the rewrites change, so that the
    // scan over the bytes between stops keeps it in a register.
    [[nodiscard]] std::size_t NextStop(std::size_t i, const std::array<bool, 256>& stops) const {
        // At i == size() this reads the terminating NUL, which is a stop. The index passed in must
        // therefore never exceed size().
        const char* const data = s_.data();
        while (!stops[static_cast<unsigned char>(data[i])]) {
            ++i;
        }
        return i;
    }

    std::size_t PastClosing(std::size_t open, char close) const {
        const auto at = s_.find(close, open + 1);
        // An opening quote or brace without its partner protects the rest of the line.
        return at == std::string::npos ? s_.size() : at + 1;
    }

    // A "$" right after a type letter that itself follows no name character starts a typed
    // global; the letter then belongs to the name.
    [[nodiscard]] bool IsTypedAt(std::size_t dollar) const {
        // Both look-behinds are bounded by start_, because the text before it belongs to lines
        // already written. In "s$A" the letter is a type; in "xs$A" it is the end of another word.
        return dollar >= start_ + 1 && IsTypeLetter(s_[dollar - 1]) &&
               (dollar < start_ + 2 || !IsWordChar(s_[dollar - 2]));
    }

    std::size_t Global(std::size_t dollar) {
        std::size_t end = dollar + 1;
        while (end < s_.size() && IsWordChar(s_[end])) {
            ++end;
        }
        const bool typed = IsTypedAt(dollar);
        const std::size_t start = typed ? dollar - 1 : dollar;
        // The lookup uses the name with its "$" and type letter, so it must come before the "$" is
        // overwritten. A name not in the table stays as written.
        const auto index = st_.GlobalVars.IndexOf(std::string_view(s_).substr(start, end - start));
        if (index < 0) {
            return end;
        }
        changed_ = true;
        // One character replaces another, so "$VAR" becomes "_VAR" and the indices start and end
        // remain valid.
        s_[dollar] = '_';
        if (end >= s_.size() || s_[end] != '[') {
            return end;
        }
        const std::int64_t slot = st_.GlobalSlots[static_cast<std::size_t>(index)];
        // Slots per element: 1 untyped, 2 for "s", 4 for "v". With "s$N" at slot 10, "s$N[3]"
        // refers to slot 10 + 2 * 3 = 16 and becomes "{s_N[3]}16@s".
        const std::int64_t stride = !typed ? 1 : (AsciiUpper(s_[start]) == 'S' ? 2 : 4);
        const std::string suffix = !typed ? "@" : std::string("@") + AsciiLower(s_[start]);

        std::size_t digitsEnd = end + 1;
        while (digitsEnd < s_.size() && IsDigit(s_[digitsEnd])) {
            ++digitsEnd;
        }
        if (digitsEnd > end + 1 && digitsEnd < s_.size() && s_[digitsEnd] == ']') {
            const std::int64_t k =
                StrToInt(std::string_view(s_).substr(end + 1, digitsEnd - end - 1));
            const std::string ref = "}" + std::to_string(slot + stride * k) + suffix;
            // The later insertion comes first, so that start still points at the name for the
            // second. The returned index counts both insertions and lies past the reference, so
            // Local does not renumber the slot just written.
            s_.insert(digitsEnd + 1, ref);
            s_.insert(start, "{");
            return digitsEnd + 1 + ref.size() + 1;
        }
        // Any other index stays outside the braces: with slot 10, "$A[$I]" becomes "{_A}10@[$I]".
        // The scan goes on at the "[", so a variable used as the index is rewritten in its turn.
        const std::string ref = "}" + std::to_string(slot) + suffix;
        s_.insert(end, ref);
        s_.insert(start, "{");
        return end + ref.size() + 1;
    }

    std::size_t Local(std::size_t first) {
        std::size_t end = first;
        while (end < s_.size() && IsDigit(s_[end])) {
            ++end;
        }
        if (end >= s_.size() || s_[end] != '@') {
            return end;
        }
        const bool hasType = end + 1 < s_.size() && IsTypeLetter(s_[end + 1]);
        const std::size_t refEnd = end + 1 + (hasType ? 1 : 0);
        const std::string_view ref = std::string_view(s_).substr(first, refEnd - first);
        const std::int32_t n = StrToInt(std::string_view(s_).substr(first, end - first));
        // Find reports an array only when n lies above its base, so the base itself takes the
        // table lookup unless an array with a lower base covers it.
        const EnclosingArray array = st_.Arrays.Find(n);

        std::int64_t number = 0;
        if (!array.found) {
            const auto index = st_.LocalVars.IndexOf(ref);
            if (index < 0) {
                return refEnd;
            }
            number = st_.LocalNumbers[static_cast<std::size_t>(index)];
        } else if (!hasType) {
            // An untyped element moves with its array: if "5@" has 4 slots and was renumbered to
            // 0, "7@" has offset 2 and becomes "2@". The base is always in LocalVars, because the
            // arrays were built from its entries.
            const auto base = st_.LocalVars.IndexOf(std::to_string(array.base) + "@");
            number = st_.LocalNumbers[static_cast<std::size_t>(base)] + array.offset;
        } else {
            // A typed reference inside an array keeps its number.
            return refEnd;
        }
        // A 64-bit number takes at most 20 characters with its sign; the two bytes withheld from
        // to_chars leave room for "@" and the type letter.
        char buffer[24];
        char* out = std::to_chars(buffer, buffer + sizeof buffer - 2, number).ptr;
        *out++ = '@';
        if (hasType) {
            *out++ = s_[end + 1];
        }
        const auto length = static_cast<std::size_t>(out - buffer);
        // The comparison has to precede the replacement, because ref is a view into the string
        // being changed.
        changed_ = changed_ || ref != std::string_view(buffer, length);
        s_.replace(first, refEnd - first, buffer, length);
        return first + length;
    }

    const RunContext& run_;
    const ConversionState& st_;
    std::string& s_;
    std::size_t start_; // the line is s_ from here to its end
    bool changed_ = false;
};

} // namespace

bool RewriteVariables(const RunContext& run, std::string& text, std::size_t lineStart) {
    return LineScan(run, text, lineStart).Run();
}

} // namespace scrivane
