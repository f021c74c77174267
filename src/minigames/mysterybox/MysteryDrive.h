#pragma once

#include "src/minigames/mysterybox/MysteryRecords.h"

#include <array>
#include <optional>
#include <vector>

namespace game {

// The rules of one mystery-box drive, from the 50-yard line to the goal line: what each box is
// dealt, what a tapped box yields (the forced-fumble rule included), the winnings, the continue
// prices and the five-yard reports. The board holds one and plays what it says.
class MysteryDrive {
public:
    static constexpr int START_YARD = 50;
    static constexpr int BOXES = 4;
    static constexpr int FORCED_FUMBLE_AFTER = 6;

    // What the four boxes are dealt; an empty box is not dealt again (it keeps its fumble).
    struct Deal {
        std::array<std::optional<MysteryBasket>, BOXES> boxes;
        int yardType = 0;
        bool afterFumble = false;  // the user has just continued at this yard
    };
    // What a tapped box yielded.
    struct Pick {
        MysteryBasket basket;  // the basket behind the box (the one reported in an update)
        CommonRewardType kind = CommonRewardType::Coins;
        int count = 0;
        bool IsFumble() const { return kind == CommonRewardType::Fumble; }
    };

    // A new game at yard 50; the continue price is the list's entry 2. The forced-fumble
    // counter carries over from the last game.
    void Start(MysteryGameData data, std::vector<MysteryBoxReEntryData> reentryData);
    // The end of a game: back to yard 50, nothing won; the forced-fumble counter stays.
    void Quit();

    // The level of a yard, found by its number; null when the game has none.
    const MysteryLevel* Level(int no) const;
    MysteryLevel* Level(int no);
    int YardType(int no) const;
    // The goal line's baskets, fetched when the drive reaches it.
    void SetGoalLineBaskets(std::vector<MysteryBasket> baskets);

    // Deals the current yard.
    Deal DealYard();
    // Resolves a tap on box 1 to 4; nothing when the yard holds no basket there.
    std::optional<Pick> Resolve(int boxNumber);
    // Adds a won basket to the winnings, one entry per reward kind.
    void AddBasketToTotalRewards(const MysteryBasket& basket);
    // Moves to the next yard; the yard left when it is one the server hears of (45, 40, ... 5).
    std::optional<int> ChangeLevel(int yard);
    // A continue went through: the fumble is behind and the next continue's price is set.
    void Continued();
    // The basket the update reports: the one behind the tapped box (after a forced fumble,
    // what it would have held).
    MysteryBasket TappedBasket() const;
    // The continue price of entry number, else the nearest entry below it, else 0.
    int PriceOfEntry(int number) const;

    // Winnings ordered for the reward pop-ups: Coins, VIP, Pack, Sleeves, HardCovers, any
    // other kind first; equal kinds keep their order.
    static std::vector<MysteryBasket> RewardsOrderBy(std::vector<MysteryBasket> rewards);

    MysteryGameData _data;
    std::vector<MysteryBoxReEntryData> _reEntryData;
    int currentLevel = START_YARD;
    std::vector<MysteryBasket> totalBaskets;
    CommonRewardType currentReward = CommonRewardType::Coins;
    int currentRewardCount = 0;
    int currentBoxNumber = 0;
    int fumblePrice = 0;
    int fumbleCount = 0;
    int nonFumbleCount = 0;
    int fumbleIndex = -1;
    bool fakeFumbleEnabled = false;
    std::optional<MysteryBasket> fumbleBasket;
    int originalBoxIndex = -1;
    int originalFumbleIndex = -1;
    // Per-box taps (analytics), kept for the life of the board.
    std::array<int, BOXES> boxTapCounts{};

private:
    // The first basket of each order 1 to 4 on the level.
    static std::array<std::optional<MysteryBasket>, BOXES> ByOrder(const MysteryLevel& level);
    static int FirstFumble(const MysteryLevel& level);
};

}  // namespace game
