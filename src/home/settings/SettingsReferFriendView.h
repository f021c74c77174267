#pragma once

#include "src/model/ReferralBonus.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

// The refer-a-friend screen: what the user and the friend earn, and the invitation.
class ReferFriendView : public engine::Behaviour {
public:
    static constexpr const char* REFER_LINK_KEY = "referLink";

    void SetView(const ReferralBonus& bonus, const std::string& description, double minValue);
    // A guest, or a user without an invitation link, gets the sign-up prompt.
    void OnInviteButtonAction();

    engine::Ref<engine::Text> selfBonusText;  // set by the template
    engine::Ref<engine::Text> friendBonusText;
    engine::Ref<engine::Text> minPurchaseText;
    std::string referLinkDescription;
};

}  // namespace game
