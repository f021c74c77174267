/*
 * Keeps the state of one drive and works out its deals, picks, winnings and prices without
 * touching the screen. Start loads a game, DealYard and Resolve then take turns on the current
 * yard, and ChangeLevel moves on. The two are linked through currentReward, fakeFumbleEnabled and
 * the original indexes: a fumble from Resolve makes the next DealYard a deal after a continue, and
 * a forced one can also make both methods swap two boxes. A yard must therefore be dealt before it
 * is resolved.
 */
#include "src/minigames/mysterybox/MysteryDrive.h"

#include <algorithm>
#include <utility>

namespace game {

void MysteryDrive::Start(MysteryGameData data, std::vector<MysteryBoxReEntryData> reentryData) {
    _data = std::move(data);
    _reEntryData = std::move(reentryData);
    currentLevel = START_YARD;
    fumblePrice = PriceOfEntry(2);
}

void MysteryDrive::Quit() {
    currentLevel = START_YARD;
    totalBaskets.clear();
    // Reset so that the first deal of the next game is not taken for one after a fumble.
    currentReward = CommonRewardType::Coins;
    fumbleCount = 0;
    fumbleIndex = -1;
    fakeFumbleEnabled = false;
    // A forced fumble of this game must not redirect a pick of the next one.
    originalBoxIndex = -1;
    originalFumbleIndex = -1;
}

namespace {

// One search serves both the const and the plain Level. The pointer leads into the levels vector,
// so it must not be kept across SetGoalLineBaskets, which may grow that vector.
template <typename Levels>
auto FindLevel(Levels& levels, int no) -> decltype(&levels.front()) {
    for (auto& level : levels)
        if (level.no == no) return &level;
    return nullptr;
}

}  // namespace

const MysteryLevel* MysteryDrive::Level(int no) const { return FindLevel(_data.levels, no); }

MysteryLevel* MysteryDrive::Level(int no) { return FindLevel(_data.levels, no); }

int MysteryDrive::YardType(int no) const {
    const MysteryLevel* level = Level(no);
    return level ? level->type : static_cast<int>(MysteryYardType::FumblePossible);
}

void MysteryDrive::SetGoalLineBaskets(std::vector<MysteryBasket> baskets) {
    if (MysteryLevel* level = Level(0)) {
        level->baskets = std::move(baskets);
        return;
    }
    _data.levels.push_back({0, static_cast<int>(MysteryYardType::Jackpot), std::move(baskets)});
}

// Box i holds the basket with order i + 1. Orders outside 1 to 4 are skipped, the first of two
// equal orders wins and a box with no basket stays empty.
std::array<std::optional<MysteryBasket>, MysteryDrive::BOXES> MysteryDrive::ByOrder(const MysteryLevel& level) {
    std::array<std::optional<MysteryBasket>, BOXES> boxes;
    for (const MysteryBasket& basket : level.baskets) {
        if (basket.order < 1 || basket.order > BOXES) continue;
        auto& box = boxes[static_cast<std::size_t>(basket.order - 1)];
        if (!box) box = basket;
    }
    return boxes;
}

int MysteryDrive::FirstFumble(const MysteryLevel& level) {
    for (std::size_t i = 0; i < level.baskets.size() && i < BOXES; ++i)
        if (level.baskets[i].RewardType() == CommonRewardType::Fumble) return static_cast<int>(i);
    return -1;
}

MysteryDrive::Deal MysteryDrive::DealYard() {
    Deal deal;
    fumbleIndex = -1;
    fakeFumbleEnabled = false;
    const MysteryLevel* level = Level(currentLevel);
    if (!level) return deal;
    deal.yardType = level->type;
    const bool mayFumble = level->type == static_cast<int>(MysteryYardType::FumblePossible);
    const bool afterFumble = currentReward == CommonRewardType::Fumble;
    // Counts deals, not picks, and just on yards where a fumble is possible. Starting from 0, the
    // sixth such deal in a row without a fumble reaches 6 and is forced; a deal after a fumble
    // starts again at 0.
    if (mayFumble) nonFumbleCount = afterFumble ? 0 : nonFumbleCount + 1;
    auto boxes = ByOrder(*level);

    if (nonFumbleCount >= FORCED_FUMBLE_AFTER && mayFumble) {
        const auto fumble = std::find_if(boxes.begin(), boxes.end(), [](const std::optional<MysteryBasket>& box) {
            return box && box->RewardType() == CommonRewardType::Fumble;
        });
        // A yard dealt without a fumble basket cannot be forced; the next one that has one is.
        if (fumble != boxes.end()) {
            nonFumbleCount = 0;
            fakeFumbleEnabled = true;
            fumbleBasket = **fumble;
            deal.boxes.fill(fumbleBasket);
            return deal;
        }
    }

    if (afterFumble) {
        deal.afterFumble = true;
        std::array<std::optional<MysteryBasket>, BOXES> byPosition;
        for (std::size_t i = 0; i < level->baskets.size() && i < BOXES; ++i) byPosition[i] = level->baskets[i];
        const int c = FirstFumble(*level);
        fumbleIndex = c;
        // After a forced fumble the tapped box keeps the fumble, though the real one may lie
        // elsewhere. If box 1 was tapped and the real fumble is at position 2, box 3 gets the
        // basket of box 1, fumbleIndex becomes 0 and boxes 2 to 4 are dealt.
        if (originalBoxIndex >= 1 && originalBoxIndex <= BOXES) {
            const int tapped = originalBoxIndex - 1;
            originalFumbleIndex = c;
            if (c != tapped) {
                if (c >= 0) byPosition[static_cast<std::size_t>(c)] = byPosition[static_cast<std::size_t>(tapped)];
                fumbleIndex = tapped;
            }
        }
        for (int i = 0; i < BOXES; ++i)
            if (i != fumbleIndex) deal.boxes[static_cast<std::size_t>(i)] = byPosition[static_cast<std::size_t>(i)];
        return deal;
    }
    deal.boxes = boxes;
    return deal;
}

std::optional<MysteryDrive::Pick> MysteryDrive::Resolve(int boxNumber) {
    if (boxNumber < 1 || boxNumber > BOXES) return std::nullopt;
    const MysteryLevel* level = Level(currentLevel);
    int position = boxNumber - 1;
    // The other half of the swap in DealYard: if box 1 took the forced fumble and the real one is
    // at position 2, a tap on box 3 reads position 0. This must come before originalBoxIndex is
    // cleared below.
    if (originalBoxIndex >= 1 && boxNumber == originalFumbleIndex + 1) position = originalBoxIndex - 1;
    if (!level || position >= static_cast<int>(level->baskets.size())) return std::nullopt;
    Pick pick{level->baskets[static_cast<std::size_t>(position)], CommonRewardType::Coins, 0};
    pick.kind = pick.basket.RewardType();
    pick.count = pick.basket.cnt;
    originalBoxIndex = -1;
    if (fakeFumbleEnabled) {
        // A forced fumble overrides the kind but leaves the real basket in the pick, and the
        // tapped box is remembered for the deal after a continue.
        pick.kind = CommonRewardType::Fumble;
        originalBoxIndex = boxNumber;
    }
    currentReward = pick.kind;
    currentRewardCount = pick.count;
    currentBoxNumber = boxNumber;
    ++boxTapCounts[static_cast<std::size_t>(boxNumber - 1)];
    if (!pick.IsFumble()) AddBasketToTotalRewards(pick.basket);
    return pick;
}

// A pack entry counts on two levels: cnt is the number of packs and item_list holds a count per
// pack id. After packs A, B and A, the first with cnt 1 and A in its list, the entry has cnt 3, A
// 2 and B 1. Other kinds add up, so 100 coins and 50 make one entry of 150.
void MysteryDrive::AddBasketToTotalRewards(const MysteryBasket& basket) {
    const CommonRewardType kind = basket.RewardType();
    auto entry = std::find_if(totalBaskets.begin(), totalBaskets.end(),
                              [kind](const MysteryBasket& line) { return line.RewardType() == kind; });
    if (entry == totalBaskets.end()) {
        MysteryBasket first = basket;
        if (kind == CommonRewardType::Pack) {
            for (MysteryPackReward& item : first.item_list)
                if (item.id == first.meta_id) {
                    item.cnt = 1;
                    break;
                }
        }
        totalBaskets.push_back(std::move(first));
        return;
    }
    if (kind != CommonRewardType::Pack) {
        entry->cnt += basket.cnt;
        return;
    }
    auto item = std::find_if(entry->item_list.begin(), entry->item_list.end(),
                             [&basket](const MysteryPackReward& pack) { return pack.id == basket.meta_id; });
    if (item != entry->item_list.end()) {
        ++item->cnt;
    } else {
        MysteryPackReward pack;
        pack.id = basket.meta_id;
        pack.image_url = basket.image_url;
        pack.cnt = 1;
        if (!basket.item_list.empty()) {
            const MysteryPackReward& from = basket.item_list.front();
            if (!from.pack_display_name.empty()) pack.pack_display_name = from.pack_display_name;
            if (!from.pack_name.empty()) pack.pack_name = from.pack_name;
            pack.pack_price = from.pack_price;
            pack.pack_type = from.pack_type;
        }
        entry->item_list.push_back(std::move(pack));
    }
    ++entry->cnt;
}

std::optional<int> MysteryDrive::ChangeLevel(int yard) {
    const int left = currentLevel;
    currentLevel = yard;
    if (left % 5 == 0 && left != 0 && left != START_YARD) return left;
    return std::nullopt;
}

// The price follows fumbleCount, which this class does not raise itself. With three entries a
// count of 1 gives entry 3, and a count of 2 is held at 3. currentReward stays a fumble here, for
// DealYard to see.
void MysteryDrive::Continued() {
    const int entries = static_cast<int>(_reEntryData.size());
    fumblePrice = PriceOfEntry(std::min(fumbleCount + 2, entries));
}

MysteryBasket MysteryDrive::TappedBasket() const {
    const MysteryLevel* level = Level(currentLevel);
    const int position = currentBoxNumber - 1;
    if (!level || position < 0 || position >= static_cast<int>(level->baskets.size())) return {};
    return level->baskets[static_cast<std::size_t>(position)];
}

// The list need not be sorted. With entries 2, 3 and 5 at 100, 200 and 400 coins, entry 4 costs
// 200 and entry 1 costs 0.
int MysteryDrive::PriceOfEntry(int number) const {
    const MysteryBoxReEntryData* best = nullptr;
    for (const MysteryBoxReEntryData& entry : _reEntryData) {
        if (entry.no_of_entry == number) return entry.coins;
        if (entry.no_of_entry < number && (!best || entry.no_of_entry > best->no_of_entry)) best = &entry;
    }
    return best ? best->coins : 0;
}

std::vector<MysteryBasket> MysteryDrive::RewardsOrderBy(std::vector<MysteryBasket> rewards) {
    auto rank = [](const MysteryBasket& basket) {
        switch (basket.RewardType()) {
            case CommonRewardType::Coins: return 1;
            case CommonRewardType::VIP: return 2;
            case CommonRewardType::Pack: return 3;
            case CommonRewardType::Sleeves: return 4;
            case CommonRewardType::HardCovers: return 5;
            default: return 0;
        }
    };
    std::stable_sort(rewards.begin(), rewards.end(),
                     [&rank](const MysteryBasket& a, const MysteryBasket& b) { return rank(a) < rank(b); });
    return rewards;
}

}  // namespace game
