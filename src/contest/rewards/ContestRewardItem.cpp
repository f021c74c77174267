/*
 * Fills one reward tier's row: the tier's index picks the skin, the skin picks the colours, and
 * the rewards become one line of text.
 */
#include "src/contest/rewards/ContestRewardItem.h"

#include "src/ui/Theme.h"

namespace game {

namespace {

engine::Color SkinColour(RewardSkin skin) {
    switch (skin) {
        case RewardSkin::Gold: return Theme::Primary;
        case RewardSkin::Silver: return Theme::TextMuted;
        case RewardSkin::Bronze: return Theme::PrimaryDeep;
        // Other shares the colour the template gives the row, so such a tier's rank does not stand
        // out.
        default: return Theme::SurfaceRaised;
    }
}

}  // namespace

void ContestRewardItem::SetData(const std::vector<ContestReward>& rewards, int rankFrom, int rankTo, int index) {
    skin = RewardSkinOf(index);
    if (rankBackground) rankBackground->SetColor(SkinColour(skin));
    if (rankText) {
        rankText->SetText(RewardRankText(rankFrom, rankTo));
        // The three ranked skins take the dark text; Other keeps the normal one.
        rankText->SetColor(skin == RewardSkin::Other ? Theme::Text : Theme::TextDark);
    }
    // Every reward of the tier has its slot; a kind the rows do not show leaves none.
    slotTexts.clear();
    std::string joined;
    for (const ContestReward& reward : rewards) {
        const auto text = RewardCountText(reward);
        if (!text) continue;
        slotTexts.push_back(*text);
        // The gap goes only between entries: "A" and "B" become "A   B", and a skipped reward
        // leaves no double gap.
        joined += (joined.empty() ? "" : "   ") + *text;
    }
    if (rewardsText) rewardsText->SetText(joined);
}

}  // namespace game
