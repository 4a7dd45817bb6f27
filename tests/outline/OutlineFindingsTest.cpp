/*
 * Checks the messages, levels and line numbers reported for the entry points of one small script.
 * The source is split and joined into a SourceText, outlined with a two-word keyword table, and
 * the outline is then asked for the findings of main and of thread T. A finding's text depends on
 * the language and encoding passed with each request, so one outline serves both languages.
 */
#include "OutlineFindings.h"

#include <gtest/gtest.h>

namespace scrivane {
namespace {

TEST(OutlineFindings, OfOneEntryPointInBothLanguages) {
    const SourceText source = JoinSourceLines(
        SplitSourceLines("$A = 1\ncreate_thread @T\nend_thread\n:T\n$A = 2\n:T\nend_thread"));
    ReferenceTables tables;
    tables.LoadKeywords("004F=create_thread\n004E=end_thread");
    const Outline outline = MakeOutline(
        source, LineOpcodeReader(tables, TextLanguage::Russian, TextEncoding::Utf8), tables);
    const std::vector<ReportEntry> russian =
        EntryFindings(outline, outline.entries[0], TextLanguage::Russian, TextEncoding::Utf8);
    ASSERT_EQ(russian.size(), 2U);
    EXPECT_EQ(russian[0].message,
              "Глобальная переменная $A используется и в T: в CLEO-скрипте она станет "
              "собственной переменной скрипта и перестанет делить значение с остальными");
    EXPECT_EQ(russian[0].level, ReportLevel::Important);
    EXPECT_EQ(russian[0].line, 1);
    EXPECT_EQ(russian[1].message, "Здесь запускается поток @T: ему нужен свой скрипт");
    EXPECT_EQ(russian[1].level, ReportLevel::Warning);
    EXPECT_EQ(russian[1].line, 2);

    const std::vector<ReportEntry> thread =
        EntryFindings(outline, outline.entries[1], TextLanguage::English, TextEncoding::Utf8);
    ASSERT_EQ(thread.size(), 2U);
    EXPECT_EQ(thread[0].message, "Label @T is defined twice, on lines 4 and 6: the first "
                                 "definition counts");
    EXPECT_EQ(thread[0].line, 6);
    EXPECT_EQ(thread[1].message, "Global variable $A is also used by main: in the CLEO script "
                                 "it becomes a variable of its own and no longer shares its "
                                 "value with the rest");
    EXPECT_EQ(thread[1].line, 5);

    const ReportEntry cp1251 =
        DuplicateFinding(outline.duplicates[0], TextLanguage::Russian, TextEncoding::Windows1251);
    // In Windows-1251 the five Cyrillic letters take one byte each, so with the space and the @
    // the prefix is 7 bytes; in UTF-8 the letters alone would take 10.
    EXPECT_EQ(cp1251.message.substr(0, 7), "\xCC\xE5\xF2\xEA\xE0 @");
}

} // namespace
} // namespace scrivane
