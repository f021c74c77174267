#pragma once

#include "src/contest/records/ContestRecords.h"

#include <string>

namespace game {

// Points in general number form: 21 as "21", 10.5 as "10.5".
std::string PointsText(double points);
// Points with two decimals and thousands separators: "1,234.50".
std::string PointsTextN2(double points);

// A game's centre text and winner tags: "VS" before kick-off, else the score.
struct GameScore {
    enum class Tag { Hidden, Won, Lost };
    std::string centre;
    Tag home = Tag::Hidden;
    Tag away = Tag::Hidden;
    bool scheduled = false;
};
GameScore GameScoreOf(const ContestGame& game);

// "MULTIPLIER 37/40" and the other texts of a team row.
std::string TeamMultiplierText(int used, int total);

}  // namespace game
