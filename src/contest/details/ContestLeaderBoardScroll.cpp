/*
 * Feeds the leaderboard grid from a pager. SetData stores the first page and the ids that later
 * requests reuse. After that the grid reports the rows it binds through OnRowShown, the pager
 * decides whether a page is due, OnAPICall requests it, and OnPage appends the reply and resets
 * the grid.
 */
#include "src/contest/details/ContestLeaderBoardScroll.h"

#include "src/contest/ContestAPI.h"
#include "src/contest/details/GridContestLeader.h"
#include "src/core/GameServices.h"

namespace game {

bool ContestLeaderBoardScroll::SetData(const LeaderBoardData& firstPage, const std::string& contestId, const std::string& userId) {
    _contestId = contestId;
    _userId = userId;
    const bool any = _pager.SetFirstPage(firstPage);
    gameObject().SetActive(true);
    if (emptyData) emptyData->SetActive(!any);
    if (tableView) tableView->Reset();
    return any;
}

void ContestLeaderBoardScroll::OnRowShown(int lastVisible) {
    if (const auto range = _pager.NextRange(lastVisible)) OnAPICall(*range);
}

void ContestLeaderBoardScroll::OnAPICall(LeaderboardPager::Range range) {
    APIHandler* api = GameServices::Current().api();
    // NextRange has already marked the pager as fetching, so a failure is reported here; without
    // it no further page would be asked for.
    if (!api) return _pager.OnPage(false, {});
    ContestAPI(api).GetLeaderBoard(_contestId, _userId, range.from, range.to,
                                   [self = engine::Ref(this)](bool ok, LeaderBoardData page, bool) {
                                       if (self) self->OnPage(ok, page);
                                   });
}

void ContestLeaderBoardScroll::OnPage(bool ok, const LeaderBoardData& page) {
    const std::size_t before = _pager.rows().size();
    _pager.OnPage(ok, page);
    if (emptyData) emptyData->SetActive(_pager.rows().empty());
    // A failed or empty page adds no rows, so the grid is left alone and does not bind its cells
    // again for nothing.
    if (tableView && _pager.rows().size() != before) tableView->Reset();
}

}  // namespace game
