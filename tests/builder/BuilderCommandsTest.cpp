// The builder commands against a window system on paper: which calls they make, in which
// order, and what they make of the answers.
#include "BuilderCommands.h"

#include "RecordingBuilder.h"

#include <gtest/gtest.h>

using namespace scrivane;

namespace {

using Log = std::vector<std::string>;

// Joins single entries and whole chord logs into one list, so a command's full sequence is
// compared in one go and an extra or misplaced call fails the test.
Log Concat(std::initializer_list<Log> parts) {
    Log all;
    for (const Log& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A builder whose tab control holds one tab window per caption.
struct BuilderWithTabs {
    // The fake numbers its windows in the order they are added, and tests count on it: the first
    // tab window is tabControl + 1, the second tabControl + 2. In a new builder the tabs start at
    // handle 3.
    explicit BuilderWithTabs(const std::vector<std::string>& captions) {
        mainWindow = fake.AddWindow(kNoWindow, kBuilderMainClass);
        tabControl = fake.AddWindow(mainWindow, kBuilderTabControlClass);
        for (const std::string& caption : captions) {
            fake.AddWindow(tabControl, kBuilderEditorTabClass, caption);
        }
        // The count is kept apart from the tab windows, so a test can set it higher or lower than
        // the number of windows there are.
        fake.tabCount = static_cast<int>(captions.size());
    }
    TRecordingBuilder fake;
    WindowHandle mainWindow = kNoWindow;
    WindowHandle tabControl = kNoWindow;
};

TEST(CopyToBuilder, PutsTextOnClipboardThenTypesTheFourChordsWithTheirWaits) {
    TRecordingBuilder fake;
    // A window of another class comes first, so taking simply the first top-level window would
    // fail.
    fake.AddWindow(kNoWindow, "TApplication");
    const WindowHandle builder = fake.AddWindow(kNoWindow, kBuilderMainClass);
    // The fake stands for both the clipboard and the window system. Both write into one log, which
    // is how the order between them can be checked.
    CopyToBuilder({"{$CLEO}"}, fake, fake);
    // The text is on the clipboard before the window is looked for, and the window is in front
    // before the first key. A wait of 50 follows the first and the second chord; the last two
    // chords follow each other directly.
    EXPECT_EQ(fake.log, Concat({{"SetText {$CLEO}", "FindTopLevel TWorkbookMainForm",
                                 "BringToTop " + std::to_string(builder), "Wait 100"},
                                ChordLog("4E"),
                                {"Wait 50"},
                                ChordLog("56"),
                                {"Wait 50"},
                                ChordLog("24"),
                                ChordLog("53")}));
}

TEST(CopyToBuilder, EmptyResultStillSendsTheKeys) {
    // No lines and a single empty line both join to an empty text, which is still put on the
    // clipboard.
    for (const std::vector<std::string>& empty : {std::vector<std::string>{}, {""}}) {
        TRecordingBuilder fake;
        fake.AddWindow(kNoWindow, kBuilderMainClass);
        CopyToBuilder(empty, fake, fake);
        // Three calls before the keys (SetText, FindTopLevel, BringToTop), three waits, and four
        // chords of four key events each: 22 entries.
        ASSERT_EQ(fake.log.size(), 3U + 3U + 16U);
        EXPECT_EQ(fake.log.front(), "SetText ");
        EXPECT_EQ(fake.log.back(), "KeyUp 11");
    }
}

TEST(CopyToBuilder, NoBuilderStopsAfterTheClipboard) {
    TRecordingBuilder fake;
    fake.AddWindow(kNoWindow, "TApplication");
    CopyToBuilder({"a", "b"}, fake, fake);
    // The text stays on the clipboard although no builder was found; no wait and no key follows.
    EXPECT_EQ(fake.log, (Log{"SetText a\r\nb", "FindTopLevel TWorkbookMainForm"}));
}

TEST(CopyToBuilder, ClipboardErrorEndsTheCommandBeforeLookingForTheBuilder) {
    TRecordingBuilder fake;
    fake.AddWindow(kNoWindow, kBuilderMainClass);
    fake.clipboardFails = true;
    try {
        CopyToBuilder({"a"}, fake, fake);
        FAIL() << "no error";
    } catch (const EClipboardError& error) {
        EXPECT_STREQ(error.what(), "Cannot open clipboard");
    }
    // The failing clipboard leaves no entry, so an empty log shows that not even the search for
    // the window was made.
    EXPECT_TRUE(fake.log.empty());
}

TEST(TypeHandOverChords, TypesOnlyIntoARunningBuilderAndSaysWhetherItDid) {
    TRecordingBuilder noBuilder;
    EXPECT_FALSE(BuilderRuns(noBuilder));
    EXPECT_FALSE(TypeHandOverChords(noBuilder));
    // Each of the two functions searches for itself, so the log holds the search twice.
    // TypeHandOverChords does not rely on an earlier BuilderRuns.
    EXPECT_EQ(noBuilder.log,
              (Log{"FindTopLevel TWorkbookMainForm", "FindTopLevel TWorkbookMainForm"}));

    TRecordingBuilder builder;
    builder.AddWindow(kNoWindow, kBuilderMainClass);
    EXPECT_TRUE(BuilderRuns(builder));
    // Drops the search made by BuilderRuns, so the count below is that of TypeHandOverChords
    // alone.
    builder.log.clear();
    EXPECT_TRUE(TypeHandOverChords(builder));
    // The search and BringToTop, three waits and sixteen key events: 21, one less than
    // CopyToBuilder, which also sets the clipboard text.
    EXPECT_EQ(builder.log.size(), 2U + 3U + 16U);
    EXPECT_EQ(builder.log.back(), "KeyUp 11");
}

// A list of n lines gets n - 1 line ends. A last empty line therefore shows as a line end after
// the text before it, and three empty lines give two line ends.
TEST(JoinResultLines, CrLfBetweenLinesAndNoneAfterTheLast) {
    const struct {
        std::vector<std::string> lines;
        std::string text;
    } cases[] = {
        {{}, ""},
        {{""}, ""},
        {{"a"}, "a"},
        {{"first", "second", "third"}, "first\r\nsecond\r\nthird"},
        {{"a", ""}, "a\r\n"},
        {{"", "", ""}, "\r\n\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JoinResultLines(c.lines), c.text);
    }
}

TEST(ListBuilderTabs, ThreeTabsGiveThreeCaptionsEveryTime) {
    BuilderWithTabs builder({"main.txt", "mission.txt", "cleo.txt"});
    const std::vector<std::string> expected{"main.txt", "mission.txt", "cleo.txt"};
    EXPECT_EQ(ListBuilderTabs(builder.fake), expected);
    // The second call has to begin again at the first tab; a search position kept from the first
    // call would give other captions.
    EXPECT_EQ(ListBuilderTabs(builder.fake), expected);
}

TEST(ListBuilderTabs, SearchesEachTabAfterThePreviousOneAndReadsIntoA255ByteBuffer) {
    BuilderWithTabs builder({"a", "b"});
    ListBuilderTabs(builder.fake);
    const std::string tabs = std::to_string(builder.tabControl);
    // The search after 0 starts at the front and finds tab 3; the search after 3 finds tab 4. Each
    // caption is read before the next search, and the tab count is asked once.
    EXPECT_EQ(builder.fake.log,
              (Log{"FindTopLevel TWorkbookMainForm",
                   "FindNextChild " + std::to_string(builder.mainWindow) + " 0 TPageControl",
                   "TabCount " + tabs, "FindNextChild " + tabs + " 0 TEditorTabSheet",
                   "ReadWindowText 3 255", "FindNextChild " + tabs + " 3 TEditorTabSheet",
                   "ReadWindowText 4 255"}));
}

TEST(ListBuilderTabs, LongCaptionIsCutTo254Bytes) {
    const std::string long300(300, 'x');
    BuilderWithTabs builder({long300, "short"});
    const std::vector<std::string> captions = ListBuilderTabs(builder.fake);
    ASSERT_EQ(captions.size(), 2U);
    // The 255-byte buffer also holds the closing zero, which leaves 254 bytes for the caption. The
    // cut does not disturb the next tab.
    EXPECT_EQ(captions[0], long300.substr(0, 254));
    EXPECT_EQ(captions[1], "short");
}

TEST(ListBuilderTabs, MoreTabsThanTabWindowsGiveAnEmptyCaptionAndStartOver) {
    BuilderWithTabs builder({"only.txt"});
    // The list has one entry per counted tab. The search after the only tab finds nothing and
    // gives an empty caption; that null handle is then where the next search starts, so it begins
    // at the front and finds the tab again.
    builder.fake.tabCount = 4;
    EXPECT_EQ(ListBuilderTabs(builder.fake),
              (std::vector<std::string>{"only.txt", "", "only.txt", ""}));
}

TEST(ListBuilderTabs, TabWindowsOfOtherClassesAndOtherParentsAreSkipped) {
    BuilderWithTabs builder({"one"});
    // These windows get the handles 4, 5 and 6 after tab 3. The search after 3 has to pass 4 for
    // its class and 5 for its parent before it reaches 6.
    builder.fake.AddWindow(builder.tabControl, "TPanel", "panel");
    builder.fake.AddWindow(builder.mainWindow, kBuilderEditorTabClass, "not in the tab control");
    builder.fake.AddWindow(builder.tabControl, kBuilderEditorTabClass, "two");
    builder.fake.tabCount = 2;
    EXPECT_EQ(ListBuilderTabs(builder.fake), (std::vector<std::string>{"one", "two"}));
}

TEST(ListBuilderTabs, EmptyWithoutBuilderOrTabControl) {
    TRecordingBuilder noBuilder;
    EXPECT_TRUE(ListBuilderTabs(noBuilder).empty());
    // One search and no more: without a main window nothing further is asked.
    EXPECT_EQ(noBuilder.log, (Log{"FindTopLevel TWorkbookMainForm"}));

    TRecordingBuilder noTabControl;
    noTabControl.AddWindow(kNoWindow, kBuilderMainClass);
    noTabControl.tabCount = 3;
    EXPECT_TRUE(ListBuilderTabs(noTabControl).empty());
    // The main window and the tab control are searched for; the count of 3 is never asked, as
    // there is no control to ask.
    EXPECT_EQ(noTabControl.log.size(), 2U);
}

TEST(ListBuilderTabs, FirstBuilderReportedIsTheOneListed) {
    TRecordingBuilder fake;
    for (const char* name : {"first", "second"}) {
        const WindowHandle mainWindow = fake.AddWindow(kNoWindow, kBuilderMainClass);
        const WindowHandle tabs = fake.AddWindow(mainWindow, kBuilderTabControlClass);
        fake.AddWindow(tabs, kBuilderEditorTabClass, name);
    }
    fake.tabCount = 1;
    EXPECT_EQ(ListBuilderTabs(fake), (std::vector<std::string>{"first"}));
}

TEST(BuilderCaption, TheMainWindowsCaptionOrNothing) {
    TRecordingBuilder noBuilder;
    // A missing builder gives an empty caption and no error, so the caption alone does not tell it
    // from a builder without one.
    EXPECT_EQ(BuilderCaption(noBuilder), "");
    TRecordingBuilder builder;
    builder.AddWindow(kNoWindow, kBuilderMainClass, "Sanny Builder 3");
    EXPECT_EQ(BuilderCaption(builder), "Sanny Builder 3");
}

// Tab 0: an empty child before the editor; tab 1: no child; tab 2: a child with no text. The
// tab control counts one tab more than it has tab windows.
TEST(ReadBuilderTab, TheFirstChildWithTextOfTheTabAtTheIndex) {
    BuilderWithTabs builder({"main.txt", "empty.txt", "blank.txt"});
    // The first tab's handle, 3. Its children are tried in the order they are added here: the
    // empty panel is passed over, the first memo is taken and "second" is never reached.
    const WindowHandle main = builder.tabControl + 1;
    builder.fake.AddWindow(main, "TPanel");
    builder.fake.AddWindow(main, "TMemo", "{$CLEO}\r\nwait 0");
    builder.fake.AddWindow(main, "TMemo", "second");
    builder.fake.AddWindow(builder.tabControl + 3, "TMemo");
    // Index 3 is now within the count but has no tab window, while 4 and -1 lie outside the count.
    // All three give NoText with an empty caption; tabs 1 and 2 keep their captions, as there only
    // the text is missing.
    builder.fake.tabCount = 4;
    const struct {
        int index;
        TabTextStatus status;
        std::string caption;
        std::string text;
    } cases[] = {
        {0, TabTextStatus::Read, "main.txt", "{$CLEO}\r\nwait 0"},
        {1, TabTextStatus::NoText, "empty.txt", ""},
        {2, TabTextStatus::NoText, "blank.txt", ""},
        {3, TabTextStatus::NoText, "", ""},
        {4, TabTextStatus::NoText, "", ""},
        {-1, TabTextStatus::NoText, "", ""},
    };
    for (const auto& c : cases) {
        const BuilderTabText tab = ReadBuilderTab(builder.fake, c.index);
        EXPECT_EQ(tab.status, c.status) << c.index;
        EXPECT_EQ(tab.caption, c.caption) << c.index;
        EXPECT_EQ(tab.text, c.text) << c.index;
    }
    TRecordingBuilder noBuilder;
    // NoBuilder is kept for a missing main window, so a caller can tell it from a tab that has no
    // text.
    EXPECT_EQ(ReadBuilderTab(noBuilder, 0).status, TabTextStatus::NoBuilder);
}

// Nothing that would change the builder: no window brought up, no key, no clipboard.
TEST(ReadBuilderTab, OnlyFindsAndReads) {
    BuilderWithTabs builder({"a", "b"});
    // This is a child of the tab at index 1, handle 4, and gets handle 5 itself.
    const WindowHandle editor = builder.fake.AddWindow(builder.tabControl + 2, "TMemo", "text");
    ReadBuilderTab(builder.fake, 1);
    const std::string tabs = std::to_string(builder.tabControl);
    // Tab 3 is stepped over without reading its caption. The child is searched for with any class,
    // and its text is read whole, not through the 255-byte buffer used for captions.
    EXPECT_EQ(builder.fake.log,
              (Log{"FindTopLevel TWorkbookMainForm",
                   "FindNextChild " + std::to_string(builder.mainWindow) + " 0 TPageControl",
                   "TabCount " + tabs, "FindNextChild " + tabs + " 0 TEditorTabSheet",
                   "FindNextChild " + tabs + " 3 TEditorTabSheet", "ReadWindowText 4 255",
                   "FindNextChild 4 0 *", "ReadWholeText " + std::to_string(editor)}));
}

} // namespace
