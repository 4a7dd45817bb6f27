#include "ReplaceAnswers.h"

#include <map>

namespace {

const char* const kChoiceNames[] = {"", "replace", "keep", "delete"};

// One choice for every answer of the kind; the names, by label (ignoring case) or all one.
struct KindAnswers {
    std::optional<int> choice;
    std::map<QString, QString> names;
    bool forAll = false;
    bool emptyName = false;
    bool expressible = true;

    void Add(const GivenAnswer& answer, const QString& key) {
        if (choice && *choice != answer.choice) {
            expressible = false;
        }
        choice = answer.choice;
        forAll = forAll || answer.forAll;
        if (answer.choice != 1) {
            return;
        }
        emptyName = emptyName || answer.name.isEmpty();
        const auto [known, added] = names.try_emplace(key, answer.name);
        if (!added && known->second != answer.name) {
            expressible = false;
        }
    }
};

} // namespace

std::optional<std::vector<std::string>> ReplaceAnswers::CliOptions() const {
    KindAnswers threads;
    KindAnswers missions;
    for (const GivenAnswer& answer : given_) {
        if (answer.missionStart) {
            missions.Add(answer, {});
        } else {
            threads.Add(answer, answer.label.toUpper());
        }
    }
    // Answered for all, the later questions get their proposed names: a label whose empty name
    // asks again, or a mission name other than the proposed one, differs from them.
    const bool threadsRenamed = threads.forAll && threads.emptyName;
    const bool missionsRenamed =
        missions.forAll && !missions.names.empty() && missions.names.begin()->second != "Mission";
    if (!threads.expressible || !missions.expressible || threadsRenamed || missionsRenamed) {
        return std::nullopt;
    }
    std::vector<std::string> options;
    if (threads.choice) {
        options.insert(options.end(), {"--thread-create", kChoiceNames[*threads.choice]});
    }
    for (const GivenAnswer& answer : given_) {
        if (!answer.missionStart && answer.choice == 1) {
            options.insert(options.end(),
                           {"--name", (answer.label + "=" + answer.name).toStdString()});
        }
    }
    if (missions.choice) {
        options.insert(options.end(), {"--mission-start", kChoiceNames[*missions.choice]});
    }
    if (!missions.names.empty()) {
        options.insert(options.end(),
                       {"--mission-name", missions.names.begin()->second.toStdString()});
    }
    return options;
}
