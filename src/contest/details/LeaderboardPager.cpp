/*
 * Collects the received rows and decides when the next page is due. SetFirstPage starts everything
 * over; after it, NextRange gives out one range at a time and gives no other until OnPage has
 * taken the reply, failed or not.
 */
#include "src/contest/details/LeaderboardPager.h"

namespace game {

bool LeaderboardPager::SetFirstPage(const LeaderBoardData& page) {
    _rows = page.current_user;
    _rows.insert(_rows.end(), page.other_users.begin(), page.other_users.end());
    _fromRank = PAGE_SPAN + 1;
    _fetching = false;
    _ended = page.other_users.empty();
    return !_rows.empty();
}

std::optional<LeaderboardPager::Range> LeaderboardPager::NextRange(int lastVisible) {
    // A page is due once one of the last two rows is in view: with 200 rows, from index 198 on.
    if (_fetching || _ended || lastVisible < static_cast<int>(_rows.size()) - 2) return std::nullopt;
    _fetching = true;
    return Range{_fromRank, _fromRank + PAGE_SPAN};
}

void LeaderboardPager::OnPage(bool ok, const LeaderBoardData& page) {
    _fetching = false;
    if (!ok) return;
    if (page.other_users.empty()) {
        _ended = true;
        return;
    }
    _rows.insert(_rows.end(), page.other_users.begin(), page.other_users.end());
    // Moves on by the rows received, not by the span: 150 rows after a start at 201 make the next
    // start 351.
    _fromRank += static_cast<int>(page.other_users.size());
}

}  // namespace game
