/*
 * Builds the texts of a reward row: a caption from a reward's count and kind, and a countdown from
 * the seconds left on a rule. RewardRowTitle falls back on GetRewardText when the reward has no
 * desc. RewardCountdown settles in its constructor on a fixed day count, a running clock or
 * expired, and Text and Tick branch on those flags. Tick can turn the running clock into expired,
 * and nothing turns it back.
 */
#include "src/collection/rewards/CollectionRewardRules.h"

#include "src/base/TextCase.h"

#include <fmt/format.h>

#include <cctype>

namespace game {

namespace {

constexpr std::int64_t DAY = 86400;

}  // namespace

// Zero and negative counts take the singular, so 0 coins gives "0 COIN"; xp has one form for every
// count.
std::string GetRewardText(int count, CommonRewardType kind) {
    const bool many = count > 1;
    const char* text = "";
    switch (kind) {
        case CommonRewardType::XP: text = "{0} xp"; break;
        case CommonRewardType::Coins: text = many ? "{0} coins" : "{0} coin"; break;
        case CommonRewardType::Pack: text = many ? "{0} packs" : "{0} pack"; break;
        case CommonRewardType::Box: text = many ? "{0} boxes" : "{0} box"; break;
        case CommonRewardType::HardCovers: text = many ? "{0} hard covers" : "{0} hard cover"; break;
        case CommonRewardType::Sleeves: text = many ? "{0} sleeves" : "{0} sleeve"; break;
        case CommonRewardType::VIP: text = many ? "{0} hours of vip" : "{0} hour of vip"; break;
        default: return "";
    }
    // The pattern is picked at run time, so fmt::runtime is needed to get past fmt's compile-time
    // format check.
    return ToUpper(fmt::format(fmt::runtime(text), count));
}

std::string RewardRowTitle(const CollectionRewards& reward) {
    if (reward.desc) return fmt::format("{0} {1}", reward.count, ToUpper(*reward.desc));
    return GetRewardText(reward.count, reward.RewardType());
}

RewardCountdown::RewardCountdown(std::int64_t remaining, bool availableAtEnd) : _availableAtEnd(availableAtEnd) {
    if (remaining / DAY > 0) {
        // A started day counts as a whole one: 90000 seconds give 90000 / 86400 + 1 = 2. At 86399
        // the division gives 0 and the clock takes over.
        _days = remaining / DAY + 1;
        return;
    }
    _ticks = true;
    _expired = remaining <= 0;
    if (_expired) return;
    _clock = ClockCountdown::From(remaining);
}

std::string RewardCountdown::Text() const {
    if (!_ticks) return fmt::format("{}\n<color=#000000FF>{} DAYS</color>", _availableAtEnd ? "AVAILABLE IN:" : "EXPIRES IN:", _days);
    if (_expired) return "EXPIRES IN:\n<color=#000000FF>00:00:00</color>";
    return fmt::format("{}\n<color=#000000FF>{}</color>", _availableAtEnd ? "ACTIVATES IN:" : "EXPIRES IN:", _clock.Text());
}

void RewardCountdown::Tick() {
    if (!_ticks || _expired) return;
    _expired = !_clock.Tick();
}

}  // namespace game
