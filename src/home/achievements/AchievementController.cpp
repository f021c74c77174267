/*
 * Holds the badge artwork for the five tiers and announces a claimable achievement on the home
 * screen. The constructor builds one badge list per tier from a single activity table, and
 * GetAchievementTierIcon searches those lists. The home check goes from the list request to
 * OnListForHome, which picks the first ready tier and opens the single-tier pop-up. The current
 * screen is judged when the reply arrives, since the user may have moved on meanwhile.
 */
#include "src/home/achievements/AchievementController.h"

#include "src/home/quests/QuestClaimSupport.h"
#include "src/home/quests/QuestRules.h"
#include "src/home/achievements/SingleTierPopup.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/UIManager.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/net/APIHandler.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/home/HomeAPI.h"

#include "engine/resources/Resources.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

namespace {

// The activities badges are drawn for, with their icons.
constexpr auto BADGE_ACTIVITIES = std::to_array<std::pair<std::string_view, const char*>>({
    {"card_hunter", icon::Visibility},
    {"friends", icon::Social},
    {"direct_trade_participate", icon::Trade},
    {"direct_trade_complete", icon::Trade},
    {"trade_complete", icon::Trade},
    {"trade_match_complete", icon::Trade},
    {"trade_match_participate", icon::Trade},
    {"open_trade_complete", icon::Trade},
    {"pack_battle", icon::Games},
    {"battle_participate", icon::Games},
    {"spin_wheel", icon::Star},
    {"spin_wheel_vip", icon::Star},
    {"quests", icon::Check},
    {"mystery_box_count", icon::Gift},
    {"mystery_box_jackpots_count", icon::Gift},
    {"pack", icon::Cards},
    {"sub_collection_complete", icon::Album},
    {"fotl_pack", icon::Cards},
    {"contest_paid_count", icon::Trophy},
    {"contest_free_count", icon::Trophy},
    {"contest_total_count", icon::Trophy},
    {"contest_vip_count", icon::Trophy},
    {"box", icon::Store},
    {"by_team", icon::Football},
    {"auction_create", icon::Leaderboard},
    {"auction_complete", icon::Leaderboard},
});

// Each tier gets a full copy of the table in its own tint, so an activity added to the table gains
// a badge in all five.
std::vector<BadgeSprite> Artwork(engine::Color tint) {
    std::vector<BadgeSprite> badges;
    for (const auto& [activity, glyph] : BADGE_ACTIVITIES) badges.push_back({std::string(activity), tint, glyph});
    return badges;
}

}  // namespace

AchievementController::AchievementController()
    : bronzeBadge(Artwork(Theme::CoinDeep)),
      silverBadge(Artwork(Theme::TextMuted)),
      goldBadge(Artwork(Theme::Coin)),
      platinumBadge(Artwork(Theme::Accent)),
      diamondBadge(Artwork(Theme::Text)) {}

std::optional<BadgeSprite> AchievementController::GetAchievementTierIcon(const std::string& tier_type,
                                                                         const std::string& activity) const {
    // Matching is exact and case-sensitive: "Gold" stays on the bronze list, so a tier name has to
    // be lowered first. For "gold" and "pack" the result is the Cards glyph in the Coin tint.
    const std::vector<BadgeSprite>* list = &bronzeBadge;
    if (tier_type == "silver") list = &silverBadge;
    if (tier_type == "gold") list = &goldBadge;
    if (tier_type == "platinum") list = &platinumBadge;
    if (tier_type == "diamond") list = &diamondBadge;
    for (const BadgeSprite& badge : *list)
        if (badge.name == activity) return badge;
    return std::nullopt;
}

// The owner is written only when a tier is found, so the caller should start it at null. Both the
// result and the owner point into list and must not outlive it.
const AchievementTier* AchievementController::FirstClaimableTier(const std::vector<Achievement>& list,
                                                                 const Achievement** owner) {
    for (const Achievement& achievement : list) {
        for (const AchievementTier& tier : achievement.tiers) {
            if (!tier.enabled || tier.claimed) continue;
            if (owner) *owner = &achievement;
            return &tier;
        }
    }
    return nullptr;
}

void AchievementController::CheckIfAchievementIsUnlocked() const {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    // The handler captures nothing, so it does not need this object when the reply comes;
    // OnListForHome looks the controller up again.
    HomeAPI(api).GetAchievementsList([](bool success, std::vector<Achievement> list, bool) { OnListForHome(success, list); });
}

void AchievementController::OnListForHome(bool success, const std::vector<Achievement>& list) {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    AchievementController* controller = Instance();
    if (!success || !controller || !user || user->on_boarding_v2 == 0) return;
    const Achievement* found = nullptr;
    const AchievementTier* tier = FirstClaimableTier(list, &found);
    UIManager* ui = UIManager::Instance();
    if (!tier || !found || !ui || ui->GetCurrentScreenID() != ScreenId::Home) return;
    // The sound comes before the canvas lookup, so it plays even when no pop-up can be made.
    GameServices::Current().PlaySound(ESoundEffect::achievementUnlocked);
    engine::GameObject* canvas = CurrentTopCanvas();
    if (!canvas) return;
    engine::GameObject* popUp = engine::Resources::Instantiate(SINGLE_TIER_POPUP_PATH, canvas);
    if (!popUp) return;
    if (auto* view = popUp->GetComponent<SingleTierPopup>())
        view->SetView(*tier, controller->GetAchievementTierIcon(LowerCase(tier->tier_type), found->activity),
                      found->achievement_id, true);
}

}  // namespace game
