#pragma once

#include "src/contest/details/LeaderboardPager.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {

class GridContestLeader;

// The leaderboard's rows on its grid: the first page from the details, later pages as the
// grid shows the rows near the end.
class ContestLeaderBoardScroll : public engine::Behaviour {
public:
    // The first page's reply; false when it has no rows.
    bool SetData(const LeaderBoardData& firstPage, const std::string& contestId, const std::string& userId);
    // The row at lastVisible is in view: the next page when it is due.
    void OnRowShown(int lastVisible);

    const std::vector<OtherUser>& items() const { return _pager.rows(); }
    const LeaderboardPager& pager() const { return _pager; }
    // Set by the template.
    engine::Ref<GridContestLeader> tableView;
    engine::Ref<engine::GameObject> emptyData;

private:
    void OnAPICall(LeaderboardPager::Range range);
    void OnPage(bool ok, const LeaderBoardData& page);

    LeaderboardPager _pager;
    std::string _contestId, _userId;
};

}  // namespace game
