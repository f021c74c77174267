#pragma once

#include "src/minigames/mysterybox/MysteryRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace game::MysteryTexts {

// "50 YARDS", "1 YARD", "TOUCHDOWN" at 0 and below.
std::string YardLabel(int yard);
// The caption of a yard type: "FUMBLE POSSIBLE", "JACKPOT YARD", "SAFE YARD".
std::string YardCaption(int yardType);
// The reward line after a pick; nothing for a kind that leaves the line as it is.
std::optional<std::string> RewardLine(CommonRewardType kind, int count, const MysteryBasket& basket);
// The fumble pop-up's text for a continue price.
std::string FumbleDescription(int price);

// A lobby tile's texts.
struct Tile {
    std::string kindLabel;           // list style only
    std::optional<std::string> count;  // nothing: the count label is hidden or left as it is
    std::optional<std::string> packName;  // shown when set
    bool fumble = false;             // the fumble label and no "win up to"
};
Tile RewardTile(const MysteryBoxJackpotRewardsData& data, bool isJackPot);
// A VIP amount of hours: "24 HOURS", "1 DAY", "2 DAYS".
std::string VipDuration(int hours);

// The lobby's lists: kinds ordered Coins, VIP, Pack, Sleeves, Fumble, equal kinds in their order.
std::vector<MysteryBoxJackpotRewardsData> OrderByKind(std::vector<MysteryBoxJackpotRewardsData> list);
// The "all" list with the fumble tile appended, ordered.
std::vector<MysteryBoxJackpotRewardsData> RewardList(std::vector<MysteryBoxJackpotRewardsData> list);
// The goal-line tiles: one per pack of a pack entry, one for any other entry.
std::vector<MysteryBoxJackpotRewardsData> GoalLineTiles(std::vector<MysteryBoxJackpotRewardsData> list);

}  // namespace game::MysteryTexts
