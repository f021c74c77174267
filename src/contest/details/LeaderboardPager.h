#pragma once

#include "src/contest/records/ContestRecords.h"

#include <optional>
#include <vector>

namespace game {

// The leaderboard's rows and paging: the first page asks ranks 1 to 200 and puts the user's
// own rows before everyone's; each later page starts right after the last row received. A
// failed page may be asked again; an empty page ends the list.
class LeaderboardPager {
public:
    static constexpr int PAGE_SPAN = 200;

    struct Range {
        int from = 0;
        int to = 0;
        bool operator==(const Range&) const = default;
    };

    static Range FirstRange() { return {1, PAGE_SPAN}; }

    // The first page's reply; false when it has no rows at all.
    bool SetFirstPage(const LeaderBoardData& page);
    // The grid showed the row at lastVisible: the next range to ask, if one is due now.
    std::optional<Range> NextRange(int lastVisible);
    // The reply to the range NextRange gave.
    void OnPage(bool ok, const LeaderBoardData& page);

    const std::vector<OtherUser>& rows() const { return _rows; }
    int fromRank() const { return _fromRank; }
    bool isFetching() const { return _fetching; }
    bool ended() const { return _ended; }

private:
    std::vector<OtherUser> _rows;
    int _fromRank = 1;
    bool _fetching = false;
    bool _ended = false;
};

}  // namespace game
