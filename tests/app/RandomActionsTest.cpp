// Random user actions on the window, seeded so that a failure can be replayed.
//
//   app_RandomActionsTest                     the fixed cases and sequences, then 300 actions
//                                             of seed 1
//   app_RandomActionsTest --seed S [--actions N] [--seconds T] [--verbose]
//
// With --seconds, sessions of N actions (300 unless given) run with seeds S, S+1, ... until the
// time is up; otherwise one session of seed S. A failure prints its seed, the actions up to it
// and the command that replays them. Each session works in a scratch folder that is also its
// home folder's parent, and checks that nothing is written outside it.
#include "RandomActions.h"

#include "ExampleFolder.h"
#include "RandomSession.h"
#include "ScratchDir.h"
#include "startup/AppStartup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <filesystem>
#include <set>

namespace {

// Sessions that once found a fault in the window, kept as they ran then.
struct FixedCase {
    unsigned seed;
    int actions;
    const char* found;
};
const std::vector<FixedCase> kFixedCases = {
    {102, 75, "Cyrillic text not found in the other case"},
    {949, 230, "the model lost an empty label asked again after a refused name"},
    {2037, 41, "the model ended typing where undo had brought its step back"},
    {2002, 68, "a model that lets typing join a step across an edit undone and replaced"},
    {2262, 271, "the unencodable source's error was compared as Latin-1"},
    {40011, 161, "an unencodable source saved into a missing folder is refused for its character"},
};

// Sequences that once found a fault, with every choice fixed, so that they stay what they were
// when the table of actions changes.
struct FixedScript {
    const char* found;
    std::vector<ScriptStep> steps;
};
const std::vector<FixedScript>& FixedScripts() {
    static const std::vector<FixedScript> scripts = {
        {"Esc sent to a question not yet active went to the find bar left open",
         {{"type",
           [](RandomSession& s) {
               TypeAt(s, false, 0, QStringLiteral("004F: create_thread @HELPER"));
           }},
          {"find",
           [](RandomSession& s) {
               FindIn(s, false, 0, QStringLiteral("helper"), FindKey::Enter, false);
           }},
          {"convert",
           [](RandomSession& s) {
               s.Plan().questionStops = {true};
               Convert(s, false);
           }}}},
    };
    return scripts;
}

struct Settings {
    unsigned seed = 1;
    int actions = 300;
    int seconds = 0;
    bool verbose = false;
};

// The folder's entries but the settings folder, which the window may create there.
std::set<std::string> Listing(const std::filesystem::path& folder) {
    const std::filesystem::path settings = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString();
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::error_code missing;
        if (settings.empty() || !std::filesystem::equivalent(entry.path(), settings, missing)) {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

// One session in a fresh folder, of random actions or of a fixed script; false when it failed.
bool RunSession(unsigned seed, int actions, bool verbose, SessionCounts& total,
                const FixedScript* script = nullptr) {
    const scrivane::test::ScratchDir scratch;
    const std::filesystem::path work = scratch.Path() / "work";
    std::filesystem::create_directories(work);
    std::filesystem::create_directories(scratch.Path() / "home");
    if (!CopyExampleFiles(QString::fromStdString(work.string()))) {
        std::printf("FAILED: the example's builder files could not be copied\n");
        return false;
    }
    qputenv("HOME", QByteArray::fromStdString((scratch.Path() / "home").string()));
    const QString started = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(work.string()));
    bool passed = false;
    {
        RandomSession session(work, seed);
        passed = script != nullptr ? session.RunSteps(script->steps) : session.Run(actions);
        const SessionCounts& counts = session.Counts();
        total.actions += counts.actions;
        total.runs += counts.runs;
        total.comparedRuns += counts.comparedRuns;
        total.uncomparedRuns += counts.uncomparedRuns;
        total.stoppedRuns += counts.stoppedRuns;
        total.questions += counts.questions;
        if (verbose || !passed) {
            std::printf("%s\n", qPrintable(session.Log().join("\n")));
        }
        if (!passed && script != nullptr) {
            std::printf("FAILED: the fixed sequence \"%s\", after action %d: %s\n", script->found,
                        counts.actions, qPrintable(session.Failure()));
        } else if (!passed) {
            std::printf(
                "FAILED: seed %u, after action %d: %s\nreplay: app_RandomActionsTest --seed %u "
                "--actions %d --verbose\n",
                seed, counts.actions, qPrintable(session.Failure()), seed, counts.actions);
        }
    }
    QDir::setCurrent(started);
    return passed;
}

bool ParseSettings(const QStringList& args, Settings& settings) {
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--verbose") {
            settings.verbose = true;
        } else if (arg == "--seed" && hasValue) {
            settings.seed = args[++i].toUInt();
        } else if (arg == "--actions" && hasValue) {
            settings.actions = args[++i].toInt();
        } else if (arg == "--seconds" && hasValue) {
            settings.seconds = args[++i].toInt();
        } else {
            std::fprintf(stderr, "usage: %s [--seed S] [--actions N] [--seconds T] [--verbose]\n",
                         qPrintable(args[0]));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    scrivane::InitialiseApplication(application);
    Settings settings;
    const QStringList args = QApplication::arguments();
    if (!ParseSettings(args, settings)) {
        return 2;
    }
    const std::filesystem::path started = std::filesystem::current_path();
    const std::set<std::string> before = Listing(started);
    SessionCounts total;
    bool passed = true;
    QElapsedTimer clock;
    clock.start();
    if (args.size() == 1) {
        for (const FixedCase& fixed : kFixedCases) {
            passed = RunSession(fixed.seed, fixed.actions, false, total) && passed;
        }
        for (const FixedScript& script : FixedScripts()) {
            passed = RunSession(settings.seed, 0, false, total, &script) && passed;
        }
        passed = RunSession(settings.seed, settings.actions, false, total) && passed;
    } else if (settings.seconds > 0) {
        int sessions = 0;
        for (unsigned seed = settings.seed; passed && clock.elapsed() < settings.seconds * 1000LL;
             ++seed) {
            passed = RunSession(seed, settings.actions, settings.verbose, total);
            ++sessions;
        }
        std::printf("seeds %u..%u\n", settings.seed,
                    settings.seed + static_cast<unsigned>(sessions) - 1);
    } else {
        passed = RunSession(settings.seed, settings.actions, settings.verbose, total);
    }
    if (Listing(started) != before) {
        std::printf("FAILED: files appeared in the working folder %s\n", started.c_str());
        passed = false;
    }
    std::printf("%d actions, %d runs (%d compared with scrivane-cli, %d answered in ways it cannot "
                "repeat, %d stopped), %d questions, %.1f s\n",
                total.actions, total.runs, total.comparedRuns, total.uncomparedRuns,
                total.stoppedRuns, total.questions, static_cast<double>(clock.elapsed()) / 1000.0);
    return passed ? 0 : 1;
}
