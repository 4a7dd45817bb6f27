// An ordered list of names with a value each: entries keep the order of first appearance and
// the first written form; lookups ignore letter case.
//
// The index is a flat open-addressing table of (hash, entry) pairs, so a lookup touches one
// table slot and, on a hash match, the entry's name: runs look names up for nearly every token.
// The names are kept a second time back to back for that comparison: with thousands of names
// the entries would fill the cache that the table and the names then fit in.
#pragma once

#include "AsciiCase.h"

#include <cstdint>
#include <string>
#include <string_view>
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
        if (entries_.empty()) {
            return -1;
        }
        const std::uint64_t hash = CaseInsensitiveHash{}(name);
        const Slot& slot = slots_[Probe(name, hash)];
        return slot.entry == 0 ? -1 : static_cast<std::ptrdiff_t>(slot.entry - 1);
    }
    [[nodiscard]] bool Contains(std::string_view name) const { return IndexOf(name) >= 0; }

    // Appends unless present (ignoring case); returns the entry's index either way.
    std::size_t Add(std::string_view name, Value value) {
        if (2 * (entries_.size() + 1) > slots_.size()) {
            Grow();
        }
        const std::uint64_t hash = CaseInsensitiveHash{}(name);
        Slot& slot = slots_[Probe(name, hash)];
        if (slot.entry == 0) {
            entries_.push_back(Entry{std::string(name), std::move(value)});
            keys_ += name;
            keyEnds_.push_back(static_cast<std::uint32_t>(keys_.size()));
            slot =
                Slot{static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(entries_.size())};
        }
        return slot.entry - 1;
    }

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] const Entry& operator[](std::size_t i) const { return entries_[i]; }
    [[nodiscard]] Value& ValueAt(std::size_t i) { return entries_[i].value; }
    [[nodiscard]] auto begin() const { return entries_.begin(); }
    [[nodiscard]] auto end() const { return entries_.end(); }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t entry = 0; // index + 1; 0 marks an empty slot
    };

    [[nodiscard]] std::string_view KeyOf(std::size_t entry) const {
        const std::size_t start = entry == 0 ? 0 : keyEnds_[entry - 1];
        return std::string_view(keys_).substr(start, keyEnds_[entry] - start);
    }

    // The slot holding `name`, or the empty slot where it would go.
    [[nodiscard]] std::size_t Probe(std::string_view name, std::uint64_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        const auto hash32 = static_cast<std::uint32_t>(hash);
        for (std::size_t i = static_cast<std::size_t>(hash >> 32) & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.entry == 0 || (slot.hash == hash32 && SameText(KeyOf(slot.entry - 1), name))) {
                return i;
            }
        }
    }

    void Grow() {
        slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, Slot{});
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t e = 0; e < entries_.size(); ++e) {
            const std::uint64_t hash = CaseInsensitiveHash{}(KeyOf(e));
            std::size_t i = static_cast<std::size_t>(hash >> 32) & mask;
            while (slots_[i].entry != 0) {
                i = (i + 1) & mask;
            }
            slots_[i] = Slot{static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(e + 1)};
        }
    }

    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    std::string keys_; // every entry's name, back to back
    // Where each entry's name ends in keys_; four bytes, as lookups read them for nearly every
    // token (a run's names come from a text the lexer takes, which stays below 2 GiB).
    std::vector<std::uint32_t> keyEnds_;
};

} // namespace scrivane
