#include "src/contest/details/ContestLeaderBoardScroll.h"

#include "src/contest/ContestAPI.h"
#include "src/contest/ContestHost.h"
#include "src/contest/ContestPictures.h"
#include "src/contest/ContestUser.h"
#include "src/contest/details/ContestLeaderboardDetailView.h"
#include "src/contest/details/DetailsTexts.h"
#include "src/contest/rewards/ContestWonReward.h"
#include "src/core/GameServices.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace game {

void ContestLeaderCell::Load(const OtherUser& row, int index) {
    data = row;
    gameObject().SetName("ContestLeaderCell_" + std::to_string(index));
    if (rewardButton) rewardButton->gameObject().SetActive(!row.user_id.empty() && row.user_id == ContestUserId());
    if (nickText) nickText->SetPlainText(row.user_nick_name);
    if (teamText) teamText->SetText(fmt::format("TEAM {}", row.team_number));
    if (pointsText) pointsText->SetText(PointsText(row.points));
    if (rankText) rankText->SetText(std::to_string(row.rank));
    ContestPictures::ShowAvatar(avatar, row.user_image_url);
}

void ContestLeaderCell::TapAction() {
    ContestHost::Tap();
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    ContestHost::StartSpinner();
    ContestAPI(api).GetContestLeaderBoardCardWiseDetail(
        data.u_team_id, data.user_id, [self = engine::Ref(this)](bool ok, CardWiseDetail detail, bool isTimeout) {
            ContestHost::StopSpinner();
            if (!self) return;
            if (ok) return ContestLeaderboardDetailView::Open(detail);
            if (isTimeout) ContestHost::ShowSlowReplyAlert([self] {
                if (self) self->TapAction();
            });
        });
}

void ContestLeaderCell::RewardButtonAction() {
    ContestHost::Tap();
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    ContestHost::StartSpinner();
    ContestAPI(api).GetContestUserRewards(
        data.contest_id, data.u_team_id, data.user_id, [self = engine::Ref(this)](bool ok, UserRewardsData won, bool isTimeout) {
            ContestHost::StopSpinner();
            if (!self) return;
            if (ok) return ContestWonReward::Open(won);
            if (isTimeout) ContestHost::ShowSlowReplyAlert([self] {
                if (self) self->RewardButtonAction();
            });
        });
}

bool ContestLeaderBoardScroll::SetData(const LeaderBoardData& firstPage, const std::string& contestId, const std::string& userId) {
    _contestId = contestId;
    _userId = userId;
    for (const auto& cell : _cells)
        if (cell) engine::Destroy(cell->gameObject());
    _cells.clear();
    const bool any = _pager.SetFirstPage(firstPage);
    AddCells();
    gameObject().SetActive(true);
    if (emptyData) emptyData->SetActive(!any);
    return any;
}

void ContestLeaderBoardScroll::OnEnable() {
    if (scroll) _scrolled = scroll->onValueChanged.Subscribe([self = engine::Ref(this)](engine::Vector2 at) {
        // Near the bottom the last rows are in view.
        if (self && at.y <= 0.02f) self->OnRowShown(static_cast<int>(self->_pager.rows().size()) - 1);
    });
}

void ContestLeaderBoardScroll::OnDisable() { _scrolled.Release(); }

void ContestLeaderBoardScroll::OnRowShown(int lastVisible) {
    if (const auto range = _pager.NextRange(lastVisible)) OnAPICall(*range);
}

void ContestLeaderBoardScroll::OnAPICall(LeaderboardPager::Range range) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return _pager.OnPage(false, {});
    ContestAPI(api).GetLeaderBoard(_contestId, _userId, range.from, range.to,
                                   [self = engine::Ref(this)](bool ok, LeaderBoardData page, bool) {
                                       if (!self) return;
                                       self->_pager.OnPage(ok, page);
                                       self->AddCells();
                                       if (self->emptyData) self->emptyData->SetActive(self->_pager.rows().empty());
                                   });
}

void ContestLeaderBoardScroll::AddCells() {
    const auto& rows = _pager.rows();
    for (std::size_t i = _cells.size(); i < rows.size(); ++i) {
        engine::GameObject* go = content ? engine::Resources::Instantiate(ContestLeaderCell::TEMPLATE_PATH, content.get()) : nullptr;
        auto* cell = go ? go->GetComponent<ContestLeaderCell>() : nullptr;
        if (!cell) return;
        cell->Load(rows[i], static_cast<int>(i));
        _cells.emplace_back(cell);
    }
}

}  // namespace game
