#pragma once

#include "src/model/CommonRewardType.h"

#include <optional>
#include <string>

namespace game {

// Which game's reward pop-ups: they word a few amounts differently.
enum class MiniGame { KickTacToe, MysteryBox };

// What a reward pop-up shows for one reward; nothing for a kind it does not present.
struct RewardPopUpText {
    std::string trigger;  // "Packs" or "NonPacks"
    std::string title;
    std::string value;
};
std::optional<RewardPopUpText> RewardPopUpTextFor(MiniGame game, CommonRewardType kind, int count);

// One row of the mystery-box summary: the title and the description; nothing leaves the row
// as the template shows it.
struct SummaryRowText {
    std::string title;
    std::string description;
};
std::optional<SummaryRowText> SummaryRowTextFor(CommonRewardType kind, int count);

}  // namespace game
