/*
 * Builds the sentences that explain a referral offer, with the amounts wrapped in rich-text colour
 * tags by one helper. Nothing is stored: each function turns its arguments into a finished string.
 */
#include "src/home/settings/SettingsReferralTexts.h"

#include "engine/formats/NumberFormat.h"

namespace game {

namespace {

constexpr char GOLD[] = "<color=#FFC300FF>";
constexpr char END[] = "</color>";

std::string Gold(const std::string& text) { return GOLD + text + END; }

}  // namespace

std::string SettingsReferralTexts::MinPurchaseText(double minValue) {
    return "Your friend must make a minimum coin purchase of " + Gold("$" + engine::DoubleToString(minValue)) +
           " for you both to receive the referral reward";
}

std::string SettingsReferralTexts::SelfBonusText(const ReferralBonus& bonus) {
    // A percentage above zero wins over fixed coins: ref_per 10 with ref_coins 500 shows 10%,
    // while ref_per 0 shows 500.
    if (bonus.ref_per > 0)
        return "You earn the same " + Gold(std::to_string(bonus.ref_per) + "%") +
               " coin bonus on the first coin purchase value which was made by your friend";
    return "You earn the same " + Gold(std::to_string(bonus.ref_coins)) +
           " coin bonus on the first coin purchase which was made by your friend";
}

std::string SettingsReferralTexts::FriendBonusText(const ReferralBonus& bonus) {
    const std::string amount =
        bonus.ben_per > 0 ? Gold(std::to_string(bonus.ben_per) + "%") : Gold(std::to_string(bonus.ben_coins));
    std::string text = "Your friends win " + amount + " extra coins on their first coin purchase";
    // Zero days means no time limit, so the sentence ends here; 1 gives "1 day" and 7 gives "7
    // days".
    if (bonus.to_days == 0) return text;
    const std::string days = std::to_string(bonus.to_days) + (bonus.to_days <= 1 ? " day" : " days");
    return text + " if made within " + Gold(days) + " of the install";
}

}  // namespace game
