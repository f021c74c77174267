#pragma once

#include "src/model/ReferralBonus.h"

#include <string>

namespace game {

// The texts of the refer-a-friend screen.
struct SettingsReferralTexts {
    static std::string MinPurchaseText(double minValue);
    static std::string SelfBonusText(const ReferralBonus& bonus);
    static std::string FriendBonusText(const ReferralBonus& bonus);
};

}  // namespace game
