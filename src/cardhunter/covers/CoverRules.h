#pragma once

#include "src/model/ComboDetail.h"
#include "src/model/CommonRewardType.h"

#include <cstdint>
#include <string>

namespace game {

// The covers' texts and sums, apart from any screen.
struct CoverRules {
    // The box animation a bundle opens with: Sleeves for "sleeves" (spaces and case ignored),
    // else HardCovers.
    static CommonRewardType GetCoverType(const std::string& name);
    // The free-covers wait in whole seconds, cut from milliseconds.
    static int FreeCoverSeconds(std::int64_t milliseconds);
    // The claim pop-up's lines, sleeves first; empty when nothing was granted.
    static std::string ClaimText(int sleeves, int hardCovers);
    // The purchase confirmation's text for quantity bundles.
    static std::string BuyConfirmationText(const ComboDetail& combo, int quantity);
};

// What a covers cell shows of its bundle's contents.
struct ComboContents {
    std::string count;
    std::string word;         // "SLEEVES", "HARDCOVERS" or "Combos"
    std::string coinMessage;  // the message shown when the coins fall short

    static ComboContents Of(const ComboDetail& combo);
};

}  // namespace game
