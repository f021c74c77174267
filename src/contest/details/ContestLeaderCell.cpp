/*
 * Binds one leaderboard row to a reused cell and answers its two taps. Load copies the row into
 * data, and both actions take their request ids from that copy, so Load has to come first. Each
 * action runs a spinner around one request and opens a view with the reply. After a timeout an
 * alert gets a callback that runs the same action again; other failures end without a message.
 */
#include "src/contest/details/ContestLeaderCell.h"

#include "src/contest/ContestAPI.h"
#include "src/contest/ContestHost.h"
#include "src/contest/ContestPictures.h"
#include "src/contest/ContestUser.h"
#include "src/contest/details/ContestLeaderboardDetailView.h"
#include "src/contest/details/DetailsTexts.h"
#include "src/contest/rewards/ContestWonReward.h"
#include "src/core/GameServices.h"

#include <fmt/format.h>

namespace game {

void ContestLeaderCell::Load(const OtherUser& row, int rowIndex) {
    data = row;
    index = rowIndex;
    // The reward button shows only on the current user's own rows. The check for an empty id keeps
    // a row without a user from matching when ContestUserId is empty as well.
    if (rewardButton) rewardButton->gameObject().SetActive(!row.user_id.empty() && row.user_id == ContestUserId());
    if (nickText) nickText->SetPlainText(row.user_nick_name);
    if (teamText) teamText->SetText(fmt::format("TEAM {}", row.team_number));
    if (pointsText) pointsText->SetText(PointsText(row.points));
    if (rankText) rankText->SetText(std::to_string(row.rank));
    // The cell is reused: a late avatar lands only while it still shows that person.
    ContestPictures::ShowAvatar(avatar, row.user_image_url, [self = engine::Ref(this), url = row.user_image_url] {
        return self && self->data.user_image_url == url;
    });
}

void ContestLeaderCell::TapAction() {
    ContestHost::Tap();
    APIHandler* api = GameServices::Current().api();
    // Leaves before the spinner starts, because without a request there is no reply to stop it.
    if (!api) return;
    ContestHost::StartSpinner();
    ContestAPI(api).GetContestLeaderBoardCardWiseDetail(
        data.u_team_id, data.user_id, [self = engine::Ref(this)](bool ok, CardWiseDetail detail, bool isTimeout) {
            // Comes before the self check, so the spinner also stops when the cell was destroyed
            // while the request was under way.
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
                // The alert can outlast the cell, so the Ref is checked once more before the
                // retry.
                if (self) self->RewardButtonAction();
            });
        });
}

}  // namespace game
