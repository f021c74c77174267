/*
 * Builds the list's rows page by page and derives a player's counts from a row.
 */
#include "src/packwars/leaderboard/LeaderboardRules.h"

namespace game::leaderboard {

std::vector<BPLeader> AddPage(std::vector<BPLeader> held, const std::vector<BPLeader>& page, const BPLeader& user,
                              bool& userFirst) {
    // Later pages leave userFirst as the first one set it.
    if (held.empty()) {
        userFirst = user.battle.rnk >= 1;
        if (userFirst) held.push_back(user);
    }
    held.insert(held.end(), page.begin(), page.end());
    return held;
}

PlayerCounts CountsOf(const BPLeader& row) {
    PlayerCounts counts;
    counts.wins = row.battle.wins;
    counts.lost = row.battle.b_cnt - row.battle.wins;
    // The product is taken in long long so it cannot overflow int; 2 wins of 3 give 200 / 3 = 66.
    if (row.battle.b_cnt > 0)
        counts.percent = static_cast<int>(static_cast<long long>(row.battle.wins) * 100 / row.battle.b_cnt);
    return counts;
}

}  // namespace game::leaderboard
