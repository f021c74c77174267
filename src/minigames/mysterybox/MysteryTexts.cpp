/*
 * Builds the wording of the yards, pick results, fumble prompt and lobby tiles, and arranges the
 * lobby's reward lists. The functions keep no state: they take records or numbers and return
 * strings, a Tile or a new list. RewardList and GoalLineTiles both go through OrderByKind, so the
 * two lists share one order of kinds, and RewardTile then words a single entry in either style.
 */
#include "src/minigames/mysterybox/MysteryTexts.h"

#include "src/base/TextCase.h"

#include <algorithm>

namespace game::MysteryTexts {

namespace {

// "YOU WON 3 COINS" / "YOU WON 1 COIN": the singular at 1 or less.
std::string Won(int count, const char* plural, const char* singular) {
    return "YOU WON " + std::to_string(count) + " " + (count <= 1 ? singular : plural);
}

}  // namespace

std::string YardLabel(int yard) {
    if (yard <= 0) return "TOUCHDOWN";
    return std::to_string(yard) + (yard == 1 ? " YARD" : " YARDS");
}

std::string YardCaption(int yardType) {
    switch (static_cast<MysteryYardType>(yardType)) {
        case MysteryYardType::Jackpot: return "JACKPOT YARD";
        case MysteryYardType::Safe: return "SAFE YARD";
        // Covers FumblePossible as well as any number outside the enum.
        default: return "FUMBLE POSSIBLE";
    }
}

std::optional<std::string> RewardLine(CommonRewardType kind, int count, const MysteryBasket& basket) {
    switch (kind) {
        case CommonRewardType::Coins: return Won(count, "COINS", "COIN");
        case CommonRewardType::Pack:
            // A named pack uses the first item's name as it is, without a plural: count 2 and
            // "Gold Pack" give "YOU WON 2 GOLD PACK". An empty list or name falls through to the
            // counted PACKS wording.
            if (!basket.item_list.empty() && !basket.item_list.front().pack_display_name.empty())
                return "YOU WON " + std::to_string(count) + " " + ToUpper(basket.item_list.front().pack_display_name);
            return Won(count, "PACKS", "PACK");
        case CommonRewardType::HardCovers: return Won(count, "HARD COVERS", "HARD COVER");
        case CommonRewardType::Sleeves: return Won(count, "SLEEVES", "SLEEVE");
        case CommonRewardType::Fumble: return std::string("OH NO ! FUMBLE");
        case CommonRewardType::VIP: return Won(count, "HOURS OF VIP", "HOUR OF VIP");
        default: return std::nullopt;
    }
}

std::string FumbleDescription(int price) {
    if (price == 0) return "PLAY ON FOR FREE";
    return "PAY <color=#FFDB2BFF>" + std::to_string(price) + " COINS</color> TO KEEP PLAYING OR QUIT TO LOSE ALL REWARDS";
}

std::string VipDuration(int hours) {
    // 24 still reads as hours; from 25 on, whole days are counted and the rest is dropped, so 47
    // gives "1 DAY" and 48 gives "2 DAYS".
    if (hours < 25) return std::to_string(hours) + " HOURS";
    return std::to_string(hours / 24) + (hours < 48 ? " DAY" : " DAYS");
}

Tile RewardTile(const MysteryBoxJackpotRewardsData& data, bool isJackPot) {
    Tile tile;
    const std::string count = std::to_string(data.cnt);
    switch (data.Type()) {
        case CommonRewardType::Coins:
            tile.kindLabel = "COINS";
            tile.count = isJackPot ? count + " COINS" : count;
            break;
        case CommonRewardType::Pack: {
            tile.kindLabel = "PACKS";
            const MysteryPackReward* first = data.item_list.empty() ? nullptr : &data.item_list.front();
            // Set even when there is no pack, as an empty string, so the name label is still
            // switched on for a pack tile.
            tile.packName = first ? ToUpper(first->pack_display_name) : std::string();
            // List style shows the first pack's own cnt, not the entry's. Goal-line style leaves
            // count unset, so the label keeps its text.
            if (!isJackPot) tile.count = first ? std::to_string(first->cnt) : std::string("0");
            break;
        }
        case CommonRewardType::Sleeves:
            tile.kindLabel = "COVERS";
            tile.count = count;
            break;
        case CommonRewardType::Fumble:
            tile.kindLabel = "FUMBLE";
            tile.fumble = true;
            break;
        case CommonRewardType::VIP:
            tile.kindLabel = "VIP";
            tile.count = VipDuration(data.cnt);
            break;
        default: break;
    }
    return tile;
}

std::vector<MysteryBoxJackpotRewardsData> OrderByKind(std::vector<MysteryBoxJackpotRewardsData> list) {
    auto rank = [](const MysteryBoxJackpotRewardsData& entry) {
        switch (entry.Type()) {
            case CommonRewardType::Coins: return 0;
            case CommonRewardType::VIP: return 1;
            case CommonRewardType::Pack: return 2;
            case CommonRewardType::Sleeves: return 3;
            default: return 4;
        }
    };
    // Stable, because entries of equal rank must stay in the order they came in.
    std::stable_sort(list.begin(), list.end(), [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return list;
}

std::vector<MysteryBoxJackpotRewardsData> RewardList(std::vector<MysteryBoxJackpotRewardsData> list) {
    // "burst" is the string that Type() maps to Fumble, which has the last rank, so the added tile
    // sorts to the end.
    list.push_back({"burst", 0, {}});
    return OrderByKind(std::move(list));
}

std::vector<MysteryBoxJackpotRewardsData> GoalLineTiles(std::vector<MysteryBoxJackpotRewardsData> list) {
    std::vector<MysteryBoxJackpotRewardsData> tiles;
    // The loop keeps the returned temporary list alive until it ends, so its entries can be moved
    // out.
    for (MysteryBoxJackpotRewardsData& entry : OrderByKind(std::move(list))) {
        if (entry.Type() != CommonRewardType::Pack) {
            tiles.push_back(std::move(entry));
            continue;
        }
        // Each new entry holds just one pack and that pack's cnt, so RewardTile, which reads only
        // the first item, words every pack. An entry with three packs gives three tiles, one with
        // an empty list none.
        for (const MysteryPackReward& pack : entry.item_list) tiles.push_back({"packs", pack.cnt, {pack}});
    }
    return tiles;
}

}  // namespace game::MysteryTexts
