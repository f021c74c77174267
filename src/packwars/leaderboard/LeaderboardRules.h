#pragma once

#include "src/packwars/BPLeader.h"

#include <string>
#include <vector>

namespace game {

// The leaderboard list's rows and the player pop-up's counts, apart from the screen.
namespace leaderboard {

constexpr int PAGE_SIZE = 50;

// The rows held after a page arrived: on the first page, the user's own row first when the
// user is ranked (rank 1 or more); then the page's rows in the order received. userFirst tells
// whether the user's row heads the list.
std::vector<BPLeader> AddPage(std::vector<BPLeader> held, const std::vector<BPLeader>& page, const BPLeader& user,
                              bool& userFirst);
// A page shorter than PAGE_SIZE is the last.
inline bool IsLastPage(const std::vector<BPLeader>& page) { return static_cast<int>(page.size()) < PAGE_SIZE; }

struct PlayerCounts {
    int wins = 0;
    int lost = 0;
    int percent = 0;  // wins of battles played, truncated; 0 without battles
};
PlayerCounts CountsOf(const BPLeader& row);

}  // namespace leaderboard

}  // namespace game
