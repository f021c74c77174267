#pragma once

#include "src/model/Card.h"

#include <functional>
#include <vector>

namespace game {

// The "DUPLICATE CARDS" list over the copies of one picker row: each copy's button picks it or
// takes it back. Offered by the app's wiring over the collection's duplicates view.
class CardCopyList {
public:
    static constexpr int TRADE = 0;
    static constexpr int AUCTION = 1;

    struct Picker {
        // Whether another copy may be picked; a refusal tells the user itself.
        std::function<bool()> canPick;
        // Picks the copy (isPicked false) or takes it back (true); false when nothing changed.
        std::function<bool(const Card& copy, bool isPicked)> toggle;
        // The list was closed with its OK button.
        std::function<void()> closed;
    };

    // The list of copies (lock_status true on those picked or locked elsewhere) for module;
    // false when no list could be shown.
    virtual bool OpenCopyList(std::vector<Card> copies, int module, Picker picker) = 0;

protected:
    ~CardCopyList() = default;
};

}  // namespace game
