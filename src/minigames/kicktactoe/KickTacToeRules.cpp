/*
 * Holds the kick screen's decisions as functions of their arguments, with the time and the random
 * source passed in by the caller. A status read goes through ChooseView, and the other status
 * functions refine what it picked. The power bar is the one piece with state: it is stepped each
 * frame and its value goes to BandFor for the row. Reward texts pass through GetRewarddType, so
 * merging and sorting agree on the kind.
 */
#include "src/minigames/kicktactoe/KickTacToeRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace game::KickTacToeRules {

namespace {

// Whole seconds, the rest cut off: 1999 ms gives 1.
std::int64_t DueSeconds(const KickTacToeData& status) { return status.next_free_game / 1000; }

}  // namespace

// Clamping keeps the index inside the table: 0 made gives 20 seconds, 9 gives 2, and 10 still
// gives 2.
float AllowedSeconds(int made) { return TickTimer[static_cast<std::size_t>(std::clamp(made, 0, KICKS - 1))]; }

ViewCase ChooseView(const KickTacToeData& status, std::int64_t nowSeconds, bool idle) {
    // The order of the tests matters. With 50 seconds left, a paid game is Open, an unpaid one is
    // Waiting when idle and Nothing otherwise. At exactly 0 an unpaid game is Nothing, and from -1
    // on every status is FreeGame, a paid one too.
    const std::int64_t diff = DueSeconds(status) - nowSeconds;
    if (diff >= 0 && (status.is_free_game || status.paid)) return ViewCase::Open;
    if (diff >= 1 && idle) return ViewCase::Waiting;
    if (status.next_free_game != 0 && diff >= 0) return ViewCase::Nothing;
    return ViewCase::FreeGame;
}

bool StartsFreeGame(const KickTacToeData& status) {
    return status.next_free_game == 0 || (status.kicks.empty() && !status.paid);
}

std::int64_t SecondsToFreeGame(const KickTacToeData& status, std::int64_t nowSeconds) {
    return std::max<std::int64_t>(0, DueSeconds(status) - nowSeconds);
}

RingColour RingFor(float remaining, float allowed) {
    // Red is tested first because a value below a quarter is also below half. Of 20 seconds, white
    // lasts down to 10, amber down to 5.
    if (remaining < allowed / 4) return RingColour::Red;
    if (remaining < allowed / 2) return RingColour::Amber;
    return RingColour::White;
}

std::string TimerLabel(float remaining) {
    // Halves round up here: 2.5 shows "3", while 0.4 already shows "0".
    return std::to_string(static_cast<long>(std::lround(std::max(0.0f, remaining))));
}

void PowerBar::Step(float deltaTime, int powerSpeed) {
    const float step = deltaTime * 300 * static_cast<float>(powerSpeed);
    // The clamp below lands the value exactly on a limit, and the next step turns it round there.
    // With a step of 30, 490 becomes 500 and then 470.
    if (value >= maxValue) SliderMoveUp = true;
    if (value <= minValue) {
        SliderMoveUp = false;
        value += step;
    } else {
        value += SliderMoveUp ? -step : step;
    }
    value = std::clamp(value, minValue, maxValue);
}

std::optional<PowerBand> BandFor(float value) {
    // Bounds are exclusive and the first match wins: 405.5 fits two bands and takes the middle
    // row. The limits 200 and 500, and values from 329 to 330, give nothing.
    if (value > 200 && value < 329) return PowerBand{2, 0.25f};
    if (value > 330 && value < 406) return PowerBand{1, 1.02f};
    if (value > 405 && value < 500) return PowerBand{0, 2.2f};
    return std::nullopt;
}

CommonRewardType GetRewarddType(const std::string& type) {
    std::string lower = type;
    // tolower needs a value in the unsigned char range; a negative char would be undefined
    // behaviour.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::pair<const char*, CommonRewardType> KINDS[] = {
        {"xp", CommonRewardType::XP},          {"coins", CommonRewardType::Coins},     {"packs", CommonRewardType::Pack},
        {"boxes", CommonRewardType::Box},      {"hard_covers", CommonRewardType::HardCovers},
        {"sleeves", CommonRewardType::Sleeves}, {"vip", CommonRewardType::VIP},        {"free_spin", CommonRewardType::FreeSpin},
    };
    for (const auto& [name, kind] : KINDS)
        if (lower == name) return kind;
    return CommonRewardType::Coins;
}

void AddBasketToTotalRewards(std::vector<TicTacToeBasket>& total, const TicTacToeBasket& basket) {
    const CommonRewardType kind = GetRewarddType(basket.typ);
    for (TicTacToeBasket& line : total) {
        // Lines merge by kind, not by text, so "Coins" and "coins" share one. The first text
        // stays, and an unknown type is added to the coins.
        if (GetRewarddType(line.typ) != kind) continue;
        line.cnt += basket.cnt;
        return;
    }
    total.push_back(basket);
}

std::vector<TicTacToeBasket> RewardsOrderBy(std::vector<TicTacToeBasket> total) {
    static const CommonRewardType ORDER[] = {CommonRewardType::Coins,   CommonRewardType::VIP,        CommonRewardType::Pack,
                                             CommonRewardType::Sleeves, CommonRewardType::HardCovers, CommonRewardType::FreeSpin};
    auto rank = [](const TicTacToeBasket& line) {
        const CommonRewardType kind = GetRewarddType(line.typ);
        const auto at = std::find(std::begin(ORDER), std::end(ORDER), kind);
        // Kinds outside the list, such as XP and boxes, get -1 and come first: packs, xp, coins
        // becomes xp, coins, packs.
        return at == std::end(ORDER) ? -1 : static_cast<int>(at - std::begin(ORDER));
    };
    std::stable_sort(total.begin(), total.end(), [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return total;
}

std::optional<std::string> BannerText(CommonRewardType kind, int amount) {
    // Amounts below 2 take the singular, 0 included. Each unit starts with the space that
    // separates it from the number.
    const bool many = amount >= 2;
    const char* unit = nullptr;
    switch (kind) {
        case CommonRewardType::Coins: unit = many ? " COINS" : " COIN"; break;
        case CommonRewardType::Pack: unit = many ? " PACKS" : " PACK"; break;
        case CommonRewardType::HardCovers: unit = many ? " HARD COVERS" : " HARD COVER"; break;
        case CommonRewardType::Sleeves: unit = many ? " SLEEVES" : " SLEEVE"; break;
        case CommonRewardType::VIP: unit = many ? " HOURS OF VIP" : " HOUR OF VIP"; break;
        case CommonRewardType::FreeSpin: unit = many ? " FREE SPINS" : " FREE SPIN"; break;
        default: return std::nullopt;
    }
    return "YOU WON " + std::to_string(amount) + unit;
}

bool IsStreakMilestone(int streak) { return streak == 3 || streak == 5 || streak == 10; }

// Both ends of the distribution are included, so adding 1 gives the cell numbers KickField uses.
int NextTarget(std::mt19937& random) { return 1 + std::uniform_int_distribution<int>(0, 8)(random); }

}  // namespace game::KickTacToeRules
