// The outline of arbitrary whole texts, and what each verb does with it: the entry points and
// their reached lines (threads), each one's text (extract), its findings and the conversion of
// its text (convert --entry, convert-all). The outline's own facts are checked on the way; a
// run may end with one of its own errors, anything else is a fault.
#include "AcceptingHost.h"
#include "ConversionRun.h"
#include "EngineErrors.h"
#include "Outline.h"
#include "OutlineFindings.h"
#include "SourceLines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace scrivane;

const ReferenceTables& Tables() {
    static const ReferenceTables tables = [] {
        ReferenceTables t;
        t.LoadNamedGlobals("1=ONMISSION\n2=PLAYER_CHAR\n");
        t.LoadKeywords("0001=wait\n0002=jump\n004D=jf\n004E=end_thread\n004F=create_thread\n"
                       "0050=gosub\n0051=return\n00D7=create_thread_wb\n0417=start_mission\n"
                       "00D8=mission_cleanup\n0A93=end_custom_thread\n");
        return t;
    }();
    return tables;
}

void Require(bool fact) {
    if (!fact) {
        __builtin_trap();
    }
}

void CheckEntry(const SourceText& source, const EntryPoint& entry) {
    Require(std::ranges::is_sorted(entry.reached));
    Require(std::ranges::adjacent_find(entry.reached) == entry.reached.end());
    Require(entry.reached.empty() || entry.reached.back() < source.LineCount());
    Require(entry.line.has_value() || entry.reached.empty());
    if (entry.line) {
        Require(std::ranges::binary_search(entry.reached, *entry.line - 1));
    }
    const std::string text = ExtractedText(source, entry);
    Require(static_cast<std::size_t>(std::ranges::count(text, '\n')) >= entry.reached.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SourceText source = JoinSourceLines(SplitSourceLines(bytes));
    const LineOpcodeReader opcodes(Tables(), TextLanguage::Russian, TextEncoding::Windows1251);
    const Outline outline = MakeOutline(source, opcodes, Tables());
    Require(!outline.entries.empty() && outline.entries[0].kind == EntryKind::Main);
    // A few entry points are converted: enough to reach every verb's path, few enough to stay
    // quick on texts with hundreds of them.
    constexpr std::size_t kConverted = 4;
    for (std::size_t i = 0; i < outline.entries.size(); ++i) {
        const EntryPoint& entry = outline.entries[i];
        CheckEntry(source, entry);
        for (const ReportEntry& finding :
             EntryFindings(outline, entry, TextLanguage::English, TextEncoding::Utf8)) {
            Require(finding.line > 0 &&
                    static_cast<std::size_t>(finding.line) <= source.LineCount());
        }
        if (i >= kConverted) {
            continue;
        }
        test::AcceptingHost host;
        try {
            RunConversion(SplitSourceLines(ExtractedText(source, entry)), RunOptions{}, Tables(),
                          host);
        } catch (const EConvertError&) {
        } catch (const EIncorrectSymbol&) {
        }
    }
    return 0;
}
