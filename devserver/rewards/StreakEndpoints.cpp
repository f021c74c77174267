// The login streak: seven days, the next one open a day after each claim; a day's pack comes opened.
#include "devserver/DevServer.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/WallClock.h"
#include "devserver/rewards/RewardEndpoints.h"

#include <algorithm>
#include <cstdlib>

namespace devserver {

namespace {

using nlohmann::ordered_json;

constexpr int DAYS = 7;

// Day n's rewards: coins growing by day, and a pack on the first and the last day.
ordered_json DayRewards(int day) {
    // Day 3 gives 150 coins; day 7 gives 350 coins and a pack.
    ordered_json list = ordered_json::array({{{"value", 50 * day}, {"type", "coins"}, {"count", 50 * day}, {"meta_id", ""}}});
    if (day == 1 || day == DAYS) list.push_back({{"value", 1}, {"type", "packs"}, {"count", 1}, {"meta_id", "streak-pack"}});
    return list;
}

// The count is also the number of the last day claimed, as days are claimed strictly in order.
int StreakDaysClaimed(const ordered_json& account) { return account.value("streakClaimed", 0); }

// The next day opens a day after the last claim; the first at once.
int Reached(const ordered_json& account) {
    // Without a claim the stored time is 0, so day 1 is due. A late claim does not reset the
    // streak; only the time since the last one matters.
    const bool due = NowSeconds() >= account.value("streakClaimedAt", std::int64_t{0}) + DAY_SECONDS;
    // The highest day open now. With two days claimed it stays 2 until DAY_SECONDS have passed and
    // then becomes 3; the cap keeps it at 7 once all are claimed.
    return std::min(DAYS, StreakDaysClaimed(account) + (due ? 1 : 0));
}

DevReply Days(const ordered_json& account) {
    ordered_json days = ordered_json::array();
    for (int day = 1; day <= DAYS; ++day) {
        // A day that is enabled but not claimed is the one ClaimStreak accepts.
        days.push_back({{"name", "DAY " + std::to_string(day)}, {"order", day},
                        {"enabled", day <= Reached(account)}, {"claimed", day <= StreakDaysClaimed(account)},
                        {"rewards", DayRewards(day)}});
    }
    return Envelope().SecondsText().Ts(NowSeconds()).Data(days);
}

DevReply ClaimStreak(const DevRequest& request, ordered_json& state) {
    ordered_json* account = rewards::Account(request, state);
    if (!account) return DevReply::Error(401, "Your session has expired. Please log in again.");
    // Text that is no number reads as 0, which can't be the next day and is refused below.
    const int day = std::atoi(request.params.at("order").c_str());
    // The first test refuses repeated and skipped days, the second a day that is not open yet.
    // After day 7 the next would be 8, above the cap in Reached, so nothing more can be claimed.
    if (day != StreakDaysClaimed(*account) + 1 || day > Reached(*account)) return rewards::Refused(400, "This day cannot be claimed");
    (*account)["streakClaimed"] = day;
    (*account)["streakClaimedAt"] = NowSeconds();
    // Stays empty on days 2 to 6, which give coins only.
    ordered_json packs = ordered_json::array();
    for (const auto& reward : DayRewards(day)) {
        if (reward["type"] == "coins") {
            rewards::AddToScore(*account, "coins", reward["count"].get<int>());
            continue;
        }
        // Numbered across all accounts, so two users' packs do not share an id.
        const std::string id = "streak-pack-" + std::to_string(state.value("streakPacks", 0) + 1);
        state["streakPacks"] = state.value("streakPacks", 0) + 1;
        packs.push_back({{"pack_info", rewards::PackRecord(request, id, "STREAK PACK")},
                         {"cards", rewards::DealCards(state, rewards::PACK_CARDS)}});
        rewards::AddToScore(*account, "cards", rewards::PACK_CARDS);
    }
    return Envelope("Streak reward claimed").SecondsText().Ts(NowSeconds()).Data({{"pack", packs}, {"status", 1}});
}

}  // namespace

void InstallStreakEndpoints(DevServer& server) {
    server.Handle("GET", "/streak-rewards", rewards::StatusOrSample(server.dataDir(), Days));
    // A GET that changes the state: calling it again for the same day is refused, not answered
    // with the same reward.
    server.Handle("GET", "/streak-rewards/{order}/claim", ClaimStreak);
}

}  // namespace devserver
