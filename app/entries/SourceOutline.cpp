/*
 * Makes an outline of entry points from the editor's text and answers for each one by index. Make
 * converts the text to the file's encoding, then MakeRows fills outline_ and rows_ in the same
 * order, so one index serves both. The remaining methods just read these, and an index out of
 * range throws from at(). Lines count from 0 in here and from 1 in what FileLines returns.
 */
#include "entries/SourceOutline.h"

#include "LineOpcodeReader.h"
#include "OutlineFindings.h"
#include "TextEncoding.h"

#include <algorithm>
#include <utility>

namespace scrivane {
namespace {

constexpr std::uint32_t kNameThread = 0x03A4;

// The name a name_thread line gives: its quoted text, or else its last word.
std::string_view ThreadNameOn(std::string_view line) {
    // The name ends at the same quote character that opened it, so the other kind may stand
    // inside. Without a closing quote the rest of the line is taken.
    const std::size_t quote = line.find_first_of("'\"");
    if (quote != std::string_view::npos) {
        const std::size_t end = line.find(line[quote], quote + 1);
        return line.substr(quote + 1, end == std::string_view::npos ? end : end - quote - 1);
    }
    // The comment is cut off first, or its last word would pass for the name. When there is none,
    // `comment` is npos and substr keeps the whole line.
    const std::size_t comment = line.find("//");
    line = line.substr(0, comment);
    const std::size_t last = line.find_last_not_of(" \t");
    if (last == std::string_view::npos) {
        return {};
    }
    // Finds the blank before the last word. For "name_thread HUNGER // x", last is 17 and first is
    // 11, so the result is the 6 characters from 12 on, "HUNGER". A line of one word has no such
    // blank and is returned from its start.
    const std::size_t first = line.find_last_of(" \t", last);
    return line.substr(first == std::string_view::npos ? 0 : first + 1,
                       last - (first == std::string_view::npos ? 0 : first + 1) + 1);
}

// The lines that name a thread, in source order.
std::vector<std::size_t> NamingLines(const SourceText& source, const LineOpcodeReader& opcodes) {
    std::vector<std::size_t> lines;
    for (std::size_t i = 0; i < source.LineCount(); ++i) {
        if (opcodes(source.Line(i)) == kNameThread) {
            lines.push_back(i);
        }
    }
    return lines;
}

} // namespace

TSourceOutline::TSourceOutline(SourceText source, TextEncoding encoding)
    : source_(std::move(source)), encoding_(encoding) {}

// Gives null when the text cannot be turned into a run source or when outlining throws a
// std::exception; TEntryView then shows an empty list instead of failing. What `unencodable`
// receives is not passed on.
std::unique_ptr<TSourceOutline> TSourceOutline::Make(std::string_view editorUtf8, std::size_t lines,
                                                     const TextFileFormat& format,
                                                     const ReferenceTables& tables,
                                                     TextLanguage language) {
    UnencodableChar unencodable;
    std::optional<SourceText> source =
        RunSourceFromEditor(editorUtf8, lines, format.lineEnd, format.encoding, unencodable);
    if (!source) {
        return nullptr;
    }
    auto outline = std::make_unique<TSourceOutline>(std::move(*source), format.encoding);
    try {
        outline->MakeRows(tables, language);
    } catch (const std::exception&) {
        return nullptr;
    }
    return outline;
}

void TSourceOutline::MakeRows(const ReferenceTables& tables, TextLanguage language) {
    const LineOpcodeReader opcodes(tables, language, encoding_);
    outline_ = MakeOutline(source_, opcodes, tables);
    // Collected once for the whole source, so the opcodes are not read again for each entry point.
    const std::vector<std::size_t> naming = NamingLines(source_, opcodes);
    rows_.reserve(outline_.entries.size());
    for (const EntryPoint& entry : outline_.entries) {
        // The last field, the findings mark, is set as soon as one of the three lists has
        // something in it.
        EntryRow row{entry.kind,
                     DecodeBytes(entry.label, encoding_),
                     {},
                     static_cast<int>(entry.reached.size()),
                     !entry.outside.empty() || !entry.sharedGlobals.empty() ||
                         !entry.starts.empty()};
        for (const std::size_t line : naming) {
            // The binary search relies on `reached` being in ascending order. As `naming` is in
            // source order, the first hit is the earliest naming line the entry point reaches, and
            // later ones are ignored; with no hit the thread name stays empty.
            if (std::binary_search(entry.reached.begin(), entry.reached.end(), line)) {
                row.threadName = DecodeBytes(ThreadNameOn(source_.Line(line)), encoding_);
                break;
            }
        }
        rows_.push_back(std::move(row));
    }
}

// EditorTextFromRun(ExtractedText(...)) in one pass: an ASCII line is its own UTF-8.
std::string TSourceOutline::EditorText(std::size_t entry) const {
    // The size summed first is a starting capacity, not a limit: a Cyrillic letter is one byte in
    // Windows-1251 but two in UTF-8, so decoded lines can make the text grow past it.
    const std::vector<std::size_t>& reached = outline_.entries.at(entry).reached;
    std::size_t size = 0;
    for (const std::size_t line : reached) {
        size += source_.Line(line).size() + 1;
    }
    std::string text;
    text.reserve(size);
    for (const std::size_t line : reached) {
        const std::string_view bytes = source_.Line(line);
        if (HasNonAscii(bytes)) {
            text += DecodeToUtf8(bytes, encoding_);
        } else {
            text += bytes;
        }
        text += '\n';
    }
    return text;
}

// Walks `reached` in the same order as EditorText, so the two must change together: reached lines
// {4, 8} give {5, 9}, the file numbers of the text's first and second lines. The empty line after
// the text's final line break has no number here.
std::vector<int> TSourceOutline::FileLines(std::size_t entry) const {
    const std::vector<std::size_t>& reached = outline_.entries.at(entry).reached;
    std::vector<int> lines;
    lines.reserve(reached.size());
    for (const std::size_t line : reached) {
        lines.push_back(static_cast<int>(line + 1));
    }
    return lines;
}

std::vector<ReportEntry> TSourceOutline::Findings(std::size_t entry, TextLanguage language) const {
    return EntryFindings(outline_, outline_.entries.at(entry), language, encoding_);
}

// A mission labelled HUNGER gives "HUNGER.cm"; the other kinds, the main part included, give
// "HUNGER.cs".
QString TSourceOutline::ResultFileName(std::size_t entry) const {
    const EntryRow& row = rows_.at(entry);
    return row.label +
           (row.kind == EntryKind::Mission ? QStringLiteral(".cm") : QStringLiteral(".cs"));
}

} // namespace scrivane
