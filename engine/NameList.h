// An ordered list of names with a value each: entries keep the order of first appearance and
// the first written form; lookups ignore letter case and cost one hash probe.
#pragma once

#include "AsciiCase.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace scrivane {

template <typename Value>
class NameList {
public:
    struct Entry {
        std::string name;
        Value value;
    };

    // Index of `name`, or -1.
    [[nodiscard]] std::ptrdiff_t IndexOf(std::string_view name) const {
        const auto it = index_.find(name);
        return it == index_.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
    }
    [[nodiscard]] bool Contains(std::string_view name) const { return IndexOf(name) >= 0; }

    // Appends unless present (ignoring case); returns the entry's index either way.
    std::size_t Add(std::string_view name, Value value) {
        const auto found = index_.find(name);
        if (found != index_.end()) {
            return found->second;
        }
        const auto [it, added] = index_.try_emplace(std::string(name), entries_.size());
        if (added) {
            entries_.push_back(Entry{std::string(name), std::move(value)});
        }
        return it->second;
    }

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] Entry& operator[](std::size_t i) { return entries_[i]; }
    [[nodiscard]] const Entry& operator[](std::size_t i) const { return entries_[i]; }
    [[nodiscard]] auto begin() const { return entries_.begin(); }
    [[nodiscard]] auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, CaseInsensitiveHash, CaseInsensitiveEqual> index_;
};

} // namespace scrivane
