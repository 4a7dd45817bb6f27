// A builder link that answers every command at once with the answers a test sets, and remembers
// what it was asked.
#pragma once

#include "builder/BuilderLink.h"

#include <vector>

class FakeBuilderLink final : public scrivane::TBuilderLink {
public:
    [[nodiscard]] QString Unavailable() const override { return unavailable; }
    void HandOver(const QString& text, Answered done) override {
        handedOver.push_back(text);
        done(handOver);
    }
    void EditorTabNames(Answered done) override { done(tabs); }
    void TabText(int index, Answered done) override {
        tabsRead.push_back(index);
        done(tab);
    }

    QString unavailable;
    scrivane::BuilderAnswer handOver;
    scrivane::BuilderAnswer tabs;
    scrivane::BuilderAnswer tab;
    std::vector<QString> handedOver;
    std::vector<int> tabsRead;
};
