#pragma once

#include "src/minigames/kicktactoe/KickTacToeRecords.h"
#include "src/model/CommonRewardType.h"
#include "src/model/Reward.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace game {

// The rules of the kick-tac-toe screen that need no scene: what a status read shows, the
// kick timer, the power bar and its bands, reward kinds, totals and banner texts.
namespace KickTacToeRules {

constexpr int KICKS = 10;
// Seconds allowed for kick n (n = kicks already made).
constexpr std::array<float, KICKS> TickTimer = {20, 18, 16, 14, 12, 10, 8, 6, 4, 2};

// Seconds for the kick after `made` kicks; the last entry once all are made.
float AllowedSeconds(int made);

// The first matching row of the status view.
enum class ViewCase { Open, Waiting, Nothing, FreeGame };
// now and the due time in seconds; idle: neither a claim nor a game is in progress.
ViewCase ChooseView(const KickTacToeData& status, std::int64_t nowSeconds, bool idle);
// Whether the free game is started (case FreeGame): no due time, or nothing kicked nor paid.
bool StartsFreeGame(const KickTacToeData& status);
// The seconds to the next free game, 0 once due (never counting up again).
std::int64_t SecondsToFreeGame(const KickTacToeData& status, std::int64_t nowSeconds);

// The ring's colour of the kick timer.
enum class RingColour { White, Amber, Red };
RingColour RingFor(float remaining, float allowed);
// The timer label: whole seconds, rounded; never below 0.
std::string TimerLabel(float remaining);

// The power bar sweeping between its limits at 300 units a second times speed.
struct PowerBar {
    float minValue = 200;
    float maxValue = 500;
    float value = 200;
    bool SliderMoveUp = false;  // true while the value falls
    void Step(float deltaTime, int powerSpeed);
};

// The grid row the power chooses: 0 top, 1 middle, 2 bottom; nothing keeps the previous.
struct PowerBand {
    int row = 0;
    float gateHeight = 0;
};
std::optional<PowerBand> BandFor(float value);

// The reward kind of a server type text (lower-cased; empty or unknown reads as coins).
CommonRewardType GetRewarddType(const std::string& type);
// Adds a won reward to the total: one line per reward kind.
void AddBasketToTotalRewards(std::vector<TicTacToeBasket>& total, const TicTacToeBasket& basket);
// Coins, VIP, pack, sleeves, hard covers, free spins; others first; stable.
std::vector<TicTacToeBasket> RewardsOrderBy(std::vector<TicTacToeBasket> total);
// "YOU WON 5 COINS"; nothing for a kind without a banner.
std::optional<std::string> BannerText(CommonRewardType kind, int amount);
// The streak milestones that celebrate: 3, 5 and 10.
bool IsStreakMilestone(int streak);
// A target cell, 1 to 9 (the nine cells 0 to 8), each as likely as the others, the last one too.
int NextTarget(std::mt19937& random);

}  // namespace KickTacToeRules

}  // namespace game
