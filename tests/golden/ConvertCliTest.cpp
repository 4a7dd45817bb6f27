// The convert verb as a program: streams, files, exit codes and help, beyond what the golden
// cases check.
#include "CliRun.h"
#include "FileBytes.h"
#include "ScratchDir.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace scrivane::test {
namespace {

namespace fs = std::filesystem;

// GOLDEN_DIR has to be defined by the build as a string literal.
const fs::path kBuilderDir = fs::path(GOLDEN_DIR) / "builder";

// One line for each kind of change: a global variable, a thread start and a mission start. The
// line ends are bare LF and the last line has none, whereas the result has CR LF throughout and at
// its end.
constexpr const char* kSource = "$X = 1\n004F: create_thread @WORKER\n0417: start_mission 1";
// The two blanks after "WORKER.cs" belong to the expected bytes; an editor that trims them breaks
// every test that compares with this text.
constexpr const char* kResult = "{$CLEO}\r\n\r\n0A95: enable_thread_saving\r\n\r\nconst\r\n"
                                "  _X = 0@\r\nend\r\n\r\n_X = 1\r\n"
                                "0A92: create_custom_thread \"WORKER.cs\"  \r\n"
                                "0A94: start_custom_mission \"Mission\"\r\n";
// A number index beyond 32 bits stops the run in its last phase.
constexpr const char* kFailingSource = "$A[99999999999] = 1";

// GoogleTest makes a new fixture object for each test, so each one works in a scratch folder of
// its own and may overwrite or add files freely.
class ConvertCli : public ::testing::Test {
protected:
    // Both sources exist in every test, whether it uses them or not, so each list given to
    // StrayFiles has to name them.
    void SetUp() override {
        WriteFileBytes(dir_ / "source.txt", kSource);
        WriteFileBytes(dir_ / "failing.txt", kFailingSource);
    }

    // The shared builder files, unless the test names its own.
    ProcessResult Convert(std::vector<std::string> arguments, const std::string& input = {}) {
        // The verb has to come first; the shared builder files go to the end, after the test's own
        // arguments.
        arguments.insert(arguments.begin(), "convert");
        for (const auto& [option, file] :
             {std::pair{"--keywords", "keywords.txt"},
              std::pair{"--custom-variables", "CustomVariables.ini"}}) {
            // An option is recognised only as a whole argument. A test that names its own builder
            // file must pass option and file as two arguments; with "--keywords=x" the shared file
            // would be added as well.
            if (std::ranges::find(arguments, option) == arguments.end()) {
                arguments.insert(arguments.end(), {option, (kBuilderDir / file).string()});
            }
        }
        return RunCli(arguments, input, dir_);
    }

    // Files of the folder other than the ones a test made itself: left-over temporary files.
    std::vector<std::string> StrayFiles(const std::vector<std::string>& known) const {
        // Links are followed, so a link to a regular file counts as a file and has to be in the
        // known list; folders and pipes are never reported. The order of the result is the
        // directory's, which does not matter to tests that expect an empty list.
        std::vector<std::string> stray;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const auto name = entry.path().filename().string();
            if (entry.is_regular_file() && std::ranges::find(known, name) == known.end()) {
                stray.push_back(name);
            }
        }
        return stray;
    }

    // Members are initialised in the order they are declared, so scratch_ has to stand before
    // dir_, which is taken from it.
    const ScratchDir scratch_;
    const fs::path& dir_ = scratch_.Path();
};

// Without --report the report goes to standard error as plain text. A message that belongs to a
// source line carries its number, here 2 for the create_thread line; the others have the level
// alone.
TEST_F(ConvertCli, ResultOnStandardOutputAndPlainReportOnStandardError) {
    const ProcessResult outcome = Convert({"source.txt"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, kResult);
    EXPECT_NE(outcome.err.find("info: Сканирование кода...\n"), std::string::npos);
    EXPECT_NE(outcome.err.find("info, line 2: Выбрано действие: заменить на Cleo-вариант опкода\n"),
              std::string::npos)
        << outcome.err;
}

// "-" stands for standard input. The same bytes as in source.txt must give the same result.
TEST_F(ConvertCli, ReadsTheSourceFromStandardInput) {
    const ProcessResult outcome = Convert({"-", "--report", "report.jsonl"}, kSource);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, kResult);
}

TEST_F(ConvertCli, ReportLinesAreCompactJsonInUtf8) {
    const ProcessResult outcome = Convert({"source.txt", "-o", "out.txt", "--report", "r.jsonl"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const std::string report = ReadFileBytes(dir_ / "r.jsonl");
    // Compares the whole first line with its LF. Were there no LF at all, npos + 1 would wrap to 0
    // and the empty string would fail the comparison.
    EXPECT_EQ(report.substr(0, report.find('\n') + 1),
              "{\"level\":0,\"line\":null,\"message\":\"Сканирование кода...\"}\n");
    EXPECT_NE(report.find("{\"level\":0,\"line\":2,\"message\":\"Выбрано действие: заменить на "
                          "Cleo-вариант опкода\"}\n"),
              std::string::npos)
        << report;
    // With both the result and the report sent to files, a successful run leaves both streams
    // empty.
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_TRUE(outcome.err.empty()) << outcome.err;
}

// The language chooses the texts (the warning before the run, the report, the run's error) and
// nothing else: the result is the same in both.
TEST_F(ConvertCli, TheLanguageChoosesTheTextsOnly) {
    WriteFileBytes(dir_ / "blank.txt", " \r\n");
    // The first row passes no option and expects the same texts as "ru", which pins Russian as the
    // default. The last row also covers the form with "=" in one argument.
    const struct {
        std::vector<std::string> option;
        std::string warning;
        std::string step;
        std::string error;
    } cases[] = {
        {{},
         "Исходный код пуст: в нём нет ничего, кроме пробелов и концов строк",
         "info: Сканирование кода...\n",
         "Переменная 65536@ выходит за пределы 65536 слотов"},
        {{"--language", "ru"},
         "Исходный код пуст: в нём нет ничего, кроме пробелов и концов строк",
         "info: Сканирование кода...\n",
         "Переменная 65536@ выходит за пределы 65536 слотов"},
        {{"--language=en"},
         "The source is empty: it contains nothing but spaces and line ends",
         "info: Scanning the code...\n",
         "Variable 65536@ goes beyond the limit of 65536 slots"},
    };
    // Slots run from 0 to 65535, so 65536 is the first index out of range.
    WriteFileBytes(dir_ / "beyond.txt", "65536@ = 1");
    for (const auto& c : cases) {
        // Takes the arguments by value, so the row's option is added to a copy.
        const auto with = [&c](std::vector<std::string> arguments) {
            arguments.insert(arguments.end(), c.option.begin(), c.option.end());
            return arguments;
        };
        // An empty source is only a warning and the run still exits with 0. The text appears
        // twice: first with the program's name, then as a line of the report. The LF in front of
        // the second pattern matters, since without it the search would already match inside the
        // first line.
        const ProcessResult blank = Convert(with({"blank.txt"}));
        ASSERT_EQ(blank.exitCode, 0) << blank.err;
        EXPECT_TRUE(blank.err.starts_with("scrivane-cli: warning: " + c.warning + "\n"))
            << blank.err;
        EXPECT_NE(blank.err.find("\nwarning: " + c.warning + "\n"), std::string::npos) << blank.err;

        // The report's first step opens standard error here, which also shows that an ordinary
        // source gets no warning before it.
        const ProcessResult converted = Convert(with({"source.txt"}));
        ASSERT_EQ(converted.exitCode, 0) << converted.err;
        EXPECT_EQ(converted.out, kResult);
        EXPECT_TRUE(converted.err.starts_with(c.step)) << converted.err;

        // The error closes standard error, after whatever the report wrote before the run stopped.
        const ProcessResult failed = Convert(with({"beyond.txt"}));
        EXPECT_EQ(failed.exitCode, 1);
        EXPECT_TRUE(failed.err.ends_with("scrivane-cli: " + c.error + "\n")) << failed.err;
    }
}

TEST_F(ConvertCli, AFailedRunKeepsTheOutputFileAndStillWritesTheReport) {
    WriteFileBytes(dir_ / "out.txt", "old result");
    const ProcessResult outcome = Convert({"failing.txt", "-o", "out.txt", "--report", "r.jsonl"});
    EXPECT_EQ(outcome.exitCode, 1);
    // Exit code 1 means that the run itself failed; unusable files and wrong arguments give 2.
    EXPECT_NE(outcome.err.find("'99999999999' is not a valid integer value"), std::string::npos)
        << outcome.err;
    EXPECT_EQ(ReadFileBytes(dir_ / "out.txt"), "old result");
    // The step of the last phase is in the report, so the lines gathered up to the failure are
    // kept.
    EXPECT_NE(ReadFileBytes(dir_ / "r.jsonl").find("\"Преобразование...\""), std::string::npos);
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_EQ(StrayFiles({"source.txt", "failing.txt", "out.txt", "r.jsonl"}),
              std::vector<std::string>{});
}

// The step message shows that the last phase had begun, yet no part of a result may reach standard
// output.
TEST_F(ConvertCli, AFailedRunWritesNothingToStandardOutput) {
    const ProcessResult outcome = Convert({"failing.txt"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_NE(outcome.err.find("info: Преобразование...\n"), std::string::npos) << outcome.err;
}

TEST_F(ConvertCli, ASuccessfulRunReplacesTheOutputFileWhole) {
    // The old text is far longer than the result, so writing over it without cutting it off would
    // leave x's at the end and fail the comparison.
    WriteFileBytes(dir_ / "out.txt", std::string(100000, 'x'));
    const ProcessResult outcome = Convert({"source.txt", "-o", "out.txt", "--report", "r.jsonl"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(ReadFileBytes(dir_ / "out.txt"), kResult);
    EXPECT_EQ(StrayFiles({"source.txt", "failing.txt", "out.txt", "r.jsonl"}),
              std::vector<std::string>{});
}

// Megabytes of source, line list and result are allocated apart from the small blocks.
TEST_F(ConvertCli, ConvertsASourceOfSeveralMegabytes) {
    // At 8 bytes a line this makes 4.8 MB of source. It is one variable throughout, so the result
    // declares a single constant and has a line of the same length for each source line.
    constexpr std::size_t kLines = 600'000;
    std::string source;
    for (std::size_t i = 0; i < kLines; ++i) {
        source += "$X = 1\r\n";
    }
    WriteFileBytes(dir_ / "big.txt", source + "0001: wait 0");
    const ProcessResult outcome = Convert({"big.txt", "-o", "out.txt", "--report", "r.jsonl"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;

    std::string expected = "{$CLEO}\r\n\r\n0A95: enable_thread_saving\r\n\r\nconst\r\n"
                           "  _X = 0@\r\nend\r\n\r\n";
    for (std::size_t i = 0; i < kLines; ++i) {
        expected += "_X = 1\r\n";
    }
    expected += "0001: wait 0\r\n";
    // Compared as a bool on purpose: EXPECT_EQ would print both texts, megabytes each, on a
    // failure.
    EXPECT_TRUE(ReadFileBytes(dir_ / "out.txt") == expected);
}

// A report of megabytes goes to its file in pieces while the run goes on; all of it arrives.
TEST_F(ConvertCli, AReportOfMegabytesArrivesWholeAndInOrder) {
    constexpr int kVariables = 30'000;
    std::string source;
    for (int i = 0; i < kVariables; ++i) {
        // Each line brings in a new global, so the report gets one line for finding it and, from
        // $V32 on, another for its slot.
        source += "$V" + std::to_string(i) + " = 1\r\n";
    }
    WriteFileBytes(dir_ / "many.txt", source);
    const ProcessResult outcome = Convert({"many.txt", "-o", "out.txt", "--report", "r.jsonl"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;

    std::vector<std::string> lines;
    std::istringstream report(ReadFileBytes(dir_ / "r.jsonl"));
    for (std::string line; std::getline(report, line);) {
        lines.push_back(line);
    }
    // Every global from $V32 on lies beyond slot 31 (slots 32 and 33 are the timers').
    constexpr int kBeyond = kVariables - 32;
    // 30000 lines for the variables found, 29968 for slots out of reach and 5 others make 59973.
    // The 5 are the first line, three between the two groups (indexes 30001 to 30003) and the last
    // line.
    ASSERT_EQ(lines.size(), kVariables + 5U + kBeyond);
    EXPECT_EQ(lines.front(), R"({"level":0,"line":null,"message":"Сканирование кода..."})");
    for (int i = 0; i < kVariables; ++i) {
        // ASSERT ends the test at the first line out of place; EXPECT would report up to 30000
        // failures after a single shift.
        ASSERT_EQ(lines[static_cast<std::size_t>(i) + 1],
                  R"({"level":0,"line":null,"message":"  Обнаружена глобальная переменная $V)" +
                      std::to_string(i) + R"( с размером 1"})");
    }
    // The group starts at index 30004 with $V32. Its slot is 34, not 32, because the two timer
    // slots are skipped; hence the i + 2 in the message.
    for (int i = 32; i < kVariables; ++i) {
        ASSERT_EQ(lines[static_cast<std::size_t>(kVariables + 4 + i - 32)],
                  R"({"level":2,"line":null,"message":"Переменная $V)" + std::to_string(i) +
                      " попадает в слот " + std::to_string(i + 2) +
                      R"(, а потоку CLEO доступны только слоты 0..31"})");
    }
    EXPECT_EQ(lines.back(), R"({"level":0,"line":null,"message":"Преобразование..."})");
}

// The source converts without error, so the report alone makes the run fail, and the result must
// not have been put in place by then.
TEST_F(ConvertCli, AReportThatCannotBeWrittenLeavesTheOutputFileAlone) {
    WriteFileBytes(dir_ / "out.txt", "old result");
    const ProcessResult outcome =
        Convert({"source.txt", "-o", "out.txt", "--report", "no-such-dir/r.jsonl"});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.err.find("no-such-dir/r.jsonl"), std::string::npos) << outcome.err;
    // Only the file at fault may be named; a mention of out.txt would point the user to the wrong
    // one.
    EXPECT_EQ(outcome.err.find("out.txt"), std::string::npos) << outcome.err;
    EXPECT_EQ(ReadFileBytes(dir_ / "out.txt"), "old result");
    EXPECT_EQ(StrayFiles({"source.txt", "failing.txt", "out.txt"}), std::vector<std::string>{});
}

// Everything waiting in a pipe opened for reading without blocking.
std::string Drain(int fd) {
    std::string bytes;
    char buffer[4096];
    // Ends on 0, when the pipe is empty and has no writer left, and on -1, when it is empty but a
    // writer still has it open. It does not wait for more, so it has to be called after the
    // program has ended.
    for (ssize_t n = 0; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

// A link keeps pointing at the file it names, which gets the new text; a pipe is written
// through (a rename would have put a plain file in its place). The report is small enough to
// wait in the pipe until the program ends.
TEST_F(ConvertCli, LinksStayAndPipesAreWrittenThrough) {
    WriteFileBytes(dir_ / "real.txt", "old result");
    // The target is relative to the link's own folder, not to the test's working directory.
    fs::create_symlink("real.txt", dir_ / "link.txt");
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    // Opened before the program starts and without blocking: a plain open would wait for a writer,
    // and the only writer is started afterwards. With this end open, the program's own open for
    // writing does not have to wait either.
    const int reader = ::open((dir_ / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const ProcessResult outcome = Convert({"source.txt", "-o", "link.txt", "--report", "pipe"});
    // Read before the descriptor is closed, since a pipe's waiting bytes are lost with its last
    // open end. The checks come after the close, so a failed ASSERT does not leave it open.
    const std::string piped = Drain(reader);
    ::close(reader);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
    EXPECT_EQ(ReadFileBytes(dir_ / "real.txt"), kResult);
    EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
    EXPECT_NE(piped.find("\"Преобразование...\""), std::string::npos) << piped;
    EXPECT_EQ(StrayFiles({"source.txt", "failing.txt", "real.txt", "link.txt", "pipe"}),
              std::vector<std::string>{});
}

// "/dev/stderr" is the stream the program was given: with it appending to a log, the report
// goes after the log's lines, and the log stays the file it was.
TEST_F(ConvertCli, AnInheritedStreamIsWrittenInPlace) {
    WriteFileBytes(dir_ / "log.txt", "earlier line\n");
    const fs::path kept = dir_ / "kept.txt";
    // A second name for the same file. If the program replaced log.txt by a rename, this name
    // would keep the old file, without the report; reading the log through it shows the
    // difference.
    fs::create_hard_link(dir_ / "log.txt", kept);
    // Goes through a shell, which Convert does not offer, for the sake of "2>>". The builder files
    // therefore have to be given by hand, and the quotes keep paths with blanks in one piece.
    const std::string command = "cd '" + dir_.string() + "' && '" + std::string(CliPath()) +
                                "' convert source.txt -o out.txt --keywords '" +
                                (kBuilderDir / "keywords.txt").string() + "' --custom-variables '" +
                                (kBuilderDir / "CustomVariables.ini").string() +
                                "' --report /dev/stderr 2>>log.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string log = ReadFileBytes(kept);
    // rfind from position 0 can match only at the start, so this checks that the earlier line was
    // neither overwritten nor cut off.
    EXPECT_EQ(log.rfind("earlier line\n", 0), 0U) << log;
    EXPECT_NE(log.find("\"Преобразование...\""), std::string::npos) << log;
    // Both names still show the same bytes, so log.txt was not swapped for another file.
    EXPECT_EQ(ReadFileBytes(dir_ / "log.txt"), log);
}

// Covers reading and writing, each with one file at fault. In the last row the run fails too,
// which alone would give 1; the report that cannot be written takes precedence and makes it 2.
TEST_F(ConvertCli, FilesThatCannotBeReadOrWrittenExitWithTwo) {
    // The error names the file.
    const std::vector<std::vector<std::string>> cases = {
        {"missing.txt"},
        {"source.txt", "--keywords", "missing-keywords.txt"},
        {"source.txt", "--custom-variables", "missing.ini"},
        {"source.txt", "-o", "no-such-dir/out.txt"},
        {"source.txt", "--report", "no-such-dir/r.jsonl"},
        {"failing.txt", "--report", "no-such-dir/r.jsonl"},
    };
    for (const auto& arguments : cases) {
        // A row has to end with the file at fault, as this is the name looked for in the error.
        const std::string& file = arguments.size() == 1 ? arguments[0] : arguments.back();
        const ProcessResult outcome = Convert(arguments);
        EXPECT_EQ(outcome.exitCode, 2) << file;
        // Holds for the rows without -o as well: a report that cannot be written keeps the result
        // from standard output.
        EXPECT_TRUE(outcome.out.empty()) << file;
        EXPECT_NE(outcome.err.find(file), std::string::npos) << outcome.err;
    }
}

// The first builder file that cannot be read is named with the reason, and nothing is written.
TEST_F(ConvertCli, BuilderFilesThatCannotBeReadStopBeforeTheRun) {
    // Expected for two rows: the .ini file missing alone, and both files missing, where the
    // keywords file is not mentioned.
    const std::string missingIni =
        "scrivane-cli: Cannot open file \"missing.ini\". No such file or directory\n";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--custom-variables", "missing.ini"}, missingIni},
        {{"--keywords", "missing.txt"},
         "scrivane-cli: Cannot open file \"missing.txt\". No such file or directory\n"},
        {{"--custom-variables", "missing.ini", "--keywords", "missing.txt"}, missingIni},
    };
    for (const auto& [files, message] : cases) {
        std::vector<std::string> arguments = {"source.txt", "-o", "out.txt"};
        arguments.insert(arguments.end(), files.begin(), files.end());
        const ProcessResult outcome = Convert(arguments);
        EXPECT_EQ(outcome.exitCode, 2);
        // The whole of standard error is compared, so a single report line before the message
        // would fail the test: the run must not have begun.
        EXPECT_EQ(outcome.err, message);
        EXPECT_EQ(StrayFiles({"source.txt", "failing.txt"}), std::vector<std::string>{});
    }
}

// Convert adds the builder files to each row, so the empty one lacks nothing but the source. The
// last two rows are a name without "=" and a name whose new value, U+2713, does not exist in
// Windows-1251.
TEST_F(ConvertCli, UsageErrorsExitWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"source.txt", "--no-such-option"},
        {"source.txt", "--type", "plain"},
        {"source.txt", "--thread-create", "skip"},
        {"source.txt", "--mission-start", "delete"},
        {"source.txt", "--encoding", "koi8-r"},
        {"source.txt", "--language", "de"},
        {"source.txt", "--name", "WORKER"},
        {"source.txt", "--name", "WORKER=\xE2\x9C\x93"},
    };
    for (const auto& arguments : cases) {
        const ProcessResult outcome = Convert(arguments);
        // back() is undefined on an empty vector, and the first row is one.
        EXPECT_EQ(outcome.exitCode, 2) << (arguments.empty() ? "" : arguments.back());
        EXPECT_TRUE(outcome.out.empty());
    }
}

TEST_F(ConvertCli, HelpDocumentsEveryOptionAndTheExitCodes) {
    // Calls RunCli directly, so that help is shown to work without a source or builder files.
    const ProcessResult outcome = RunCli({"convert", "--help"}, {}, dir_);
    ASSERT_EQ(outcome.exitCode, 0);
    // Looks for the bare words anywhere in the help, so its wording and layout may change freely.
    // A new option has to be added to this list by hand.
    for (const char* text :
         {"SOURCE", "--output", "--keywords", "--custom-variables", "--type", "--close-gaps",
          "--report", "--encoding", "--language", "--thread-create", "--name", "--mission-start",
          "--mission-name", "\"line\":null", "Exit status"}) {
        EXPECT_NE(outcome.out.find(text), std::string::npos) << text;
    }
}

} // namespace
} // namespace scrivane::test
