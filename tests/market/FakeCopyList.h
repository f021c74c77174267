#pragma once

#include "src/base/FeatureRegistry.h"
#include "src/core/seams/CardCopyList.h"

#include <string>
#include <vector>

namespace game::testing {

// The duplicate-cards list as a picker meets it: it keeps the copies it was opened with and
// presses a copy's button the way the list's cell does. Offered while it lives.
struct FakeCopyList : CardCopyList {
    FakeCopyList() { FeatureRegistry::Current().Offer<CardCopyList>(*this, "test"); }
    ~FakeCopyList() { FeatureRegistry::Current().Withdraw<CardCopyList>(*this); }

    bool OpenCopyList(std::vector<Card> list, int listModule, Picker listPicker) override {
        copies = std::move(list);
        module = listModule;
        picker = std::move(listPicker);
        ++opened;
        return true;
    }
    void Press(std::size_t index) {
        Card& copy = copies.at(index);
        if (copy.lock_status) {
            if (picker.toggle(copy, true)) copy.lock_status = false;
        } else if (picker.canPick() && picker.toggle(copy, false)) {
            copy.lock_status = true;
        }
    }
    std::string Marks() const {
        std::string marks;
        for (const Card& copy : copies) marks += copy.card_id + (copy.lock_status ? "*" : "") + " ";
        return marks;
    }

    std::vector<Card> copies;
    int module = -1;
    Picker picker;
    int opened = 0;
};

}  // namespace game::testing
