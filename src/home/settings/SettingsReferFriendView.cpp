/*
 * Shows the referral bonuses and shares the user's invitation link. SetView fills the labels and
 * keeps the description, which OnInviteButtonAction later puts in front of the link, so SetView
 * has to come first for the invitation to have its text.
 */
#include "src/home/settings/SettingsReferFriendView.h"

#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/services/Session.h"
#include "src/home/settings/SettingsReferralTexts.h"

#include "engine/device/Preferences.h"
#include "engine/device/ShareSheet.h"
#include "engine/ui/Text.h"

namespace game {

void ReferFriendView::SetView(const ReferralBonus& bonus, const std::string& description, double minValue) {
    AnalyticsManager::FirePage("Referral Screen", "");
    referLinkDescription = description;
    if (minPurchaseText) minPurchaseText->SetText(SettingsReferralTexts::MinPurchaseText(minValue));
    if (selfBonusText) selfBonusText->SetText(SettingsReferralTexts::SelfBonusText(bonus));
    if (friendBonusText) friendBonusText->SetText(SettingsReferralTexts::FriendBonusText(bonus));
}

void ReferFriendView::OnInviteButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    const auto& preferences = engine::Preferences::Instance();
    // Both conditions lead to the same prompt and return before anything is shared or reported, so
    // "Refer" is recorded only after the share sheet has been called.
    if (!Session::Current().IsRegisteredUser() || !preferences.HasKey(REFER_LINK_KEY)) {
        Session::Current().CreateOnboardingAlert();
        return;
    }
    const std::string text = referLinkDescription + "\n\n\n\n" + preferences.GetString(REFER_LINK_KEY, "");
    engine::ShareSheet::Instance().Share(text, "JOIN ME AND EARN EXTRA BONUS COINS BY REFERRAL");
    AnalyticsManager::FireActivity("Refer");
}

}  // namespace game
