/*
 * Words a reward by its kind and count, for the pop-ups of both games and for the summary rows. An
 * empty result means the kind has no wording there.
 */
#include "src/minigames/rewards/RewardPopUpTexts.h"

namespace game {

namespace {

// The words bring their own leading space. Counts below 2 take the singular, so 0 gives 0 COIN and
// 2 gives 2 COINS.
std::string Amount(int count, const char* plural, const char* singular) {
    return std::to_string(count) + (count >= 2 ? plural : singular);
}

// Up to and including 24 the value stays in hours; above that it splits into days and a rest. 24
// gives 24 HOURS OF VIP, 48 gives 2 DAYS OF VIP and 50 gives 2 DAYS 2 HOURS OF VIP.
std::string VipValue(MiniGame game, int n) {
    if (n <= 24) {
        const bool singular = game == MiniGame::KickTacToe && n <= 1;
        return std::to_string(n) + (singular ? " HOUR OF VIP" : " HOURS OF VIP");
    }
    const int days = n / 24;
    const int hours = n % 24;
    if (hours == 0) return std::to_string(days) + " DAYS OF VIP";
    return std::to_string(days) + " DAYS " + std::to_string(hours) + " HOURS OF VIP";
}

}  // namespace

std::optional<RewardPopUpText> RewardPopUpTextFor(MiniGame game, CommonRewardType kind, int count) {
    const bool kick = game == MiniGame::KickTacToe;
    switch (kind) {
        case CommonRewardType::Coins: return RewardPopUpText{"NonPacks", "COINS", Amount(count, " COINS", " COIN")};
        case CommonRewardType::Pack: return RewardPopUpText{"Packs", "PACKS", Amount(count, " PACKS", " PACK")};
        case CommonRewardType::HardCovers:
            return RewardPopUpText{"NonPacks", "COVERS", Amount(count, " HARD COVERS", kick ? " HARD COVER" : " HARD COVERS")};
        case CommonRewardType::Sleeves: return RewardPopUpText{"NonPacks", "COVERS", Amount(count, " SLEEVES", " SLEEVE")};
        case CommonRewardType::VIP: return RewardPopUpText{"NonPacks", "VIP", VipValue(game, count)};
        case CommonRewardType::FreeSpin:
            // Without a text the view fires no entry trigger for this kind.
            if (!kick) return std::nullopt;
            return RewardPopUpText{"NonPacks", "FREE SPINS", Amount(count, " FREE SPINS", " FREE SPIN")};
        default: return std::nullopt;
    }
}

// Packs get nothing here because the summary words them from their own names. VIP stays in hours
// however long it is: 48 gives 48 and VIP HOURS.
std::optional<SummaryRowText> SummaryRowTextFor(CommonRewardType kind, int count) {
    const std::string title = std::to_string(count);
    const bool singular = count < 2;
    switch (kind) {
        case CommonRewardType::Coins: return SummaryRowText{title, singular ? "COIN" : "COINS"};
        case CommonRewardType::HardCovers: return SummaryRowText{title, singular ? "HARD COVER" : "HARD COVERS"};
        case CommonRewardType::Sleeves: return SummaryRowText{title, singular ? "SLEEVE" : "SLEEVES"};
        case CommonRewardType::VIP: return SummaryRowText{title, singular ? "VIP HOUR" : "VIP HOURS"};
        default: return std::nullopt;
    }
}

}  // namespace game
