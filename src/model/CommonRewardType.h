#pragma once

namespace game {

// The kind of a reward or of a local score change.
enum class CommonRewardType {
    XP = 0,
    Coins = 1,
    Pack = 2,
    Box = 3,
    HardCovers = 4,
    Sleeves = 5,
    Level = 6,
    Trades = 7,
    Cards = 8,
    Fumble = 9,
    VIP = 10,
    PhysicalBox = 11,
    FreeSpin = 12,
};

}  // namespace game
