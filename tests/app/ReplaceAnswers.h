// The answers a run's replacement questions were given in the window, and the scrivane-cli
// options that give the same answers, when there are such options: the command line answers
// every thread creation the same way (with a name per label) and every mission start the same
// way (with one name), so runs whose answers differ by question cannot be repeated there.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

struct GivenAnswer {
    bool missionStart = false;
    QString label;  // thread creation: the label asked about
    int choice = 1; // ReplaceChoice
    QString name;   // the name field's text
    bool forAll = false;
};

class ReplaceAnswers {
public:
    void Add(const GivenAnswer& answer) { given_.push_back(answer); }
    void Clear() { given_.clear(); }
    [[nodiscard]] const std::vector<GivenAnswer>& Given() const { return given_; }

    // The --thread-create, --name, --mission-start and --mission-name options, or nothing when
    // the answers cannot be given on the command line.
    [[nodiscard]] std::optional<std::vector<std::string>> CliOptions() const;

private:
    std::vector<GivenAnswer> given_;
};
