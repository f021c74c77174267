/*
 * Shows one ranked team as a header and a list of its cards. Open creates the sub-screen from its
 * template and passes the detail to SetData, which fills the header and then instantiates a cell
 * under the container for each card. SetData appends cells and removes none, so it expects a fresh
 * view, as Open gives it.
 */
#include "src/contest/details/ContestLeaderboardDetailView.h"

#include "src/base/TextCase.h"
#include "src/contest/ContestHost.h"
#include "src/contest/ContestPictures.h"
#include "src/contest/details/DetailsTexts.h"

#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace game {

void ContestLeaderboardDetailCell::SetData(const CardsPoint& card) {
    if (captainMark) captainMark->SetActive(card.captain);
    if (nameText) nameText->SetText(card.player_name);
    if (positionText) positionText->SetText(card.player_position);
    if (multiplierText) multiplierText->SetText(fmt::format("{}x", card.multiplier));
    if (pointsText) pointsText->SetText(PointsTextN2(card.points));
    // An id of 0 or below counts as no team, and the logo is then left untouched.
    if (card.team_id > 0) ContestPictures::ShowTeamLogo(teamLogo, std::to_string(card.team_id));
    if (playerPicture && !card.thumb_image_url.empty()) playerPicture->Load(card.thumb_image_url);
}

void ContestLeaderboardDetailView::Open(const CardWiseDetail& detail) {
    engine::GameObject* go = ContestHost::CreateSubScreen(TEMPLATE_PATH, 0);
    // When there is no object, or it lacks the component, the call ends here and nothing is
    // filled.
    if (auto* view = go ? go->GetComponent<ContestLeaderboardDetailView>() : nullptr) view->SetData(detail);
}

void ContestLeaderboardDetailView::SetData(const CardWiseDetail& detail) {
    if (nameText) nameText->SetPlainText(ToUpper(detail.user_points.user_nick_name));
    if (rankText) rankText->SetText(std::to_string(detail.user_points.rank));
    if (pointsText) pointsText->SetText(PointsText(detail.user_points.points));
    ContestPictures::ShowAvatar(avatar, detail.user_points.user_image_url);
    for (const CardsPoint& card : detail.cards_points) {
        engine::GameObject* go = container ? engine::Resources::Instantiate(ContestLeaderboardDetailCell::TEMPLATE_PATH, container.get()) : nullptr;
        auto* cell = go ? go->GetComponent<ContestLeaderboardDetailCell>() : nullptr;
        // A missing container, template or component skips just this card, so _cells can hold
        // fewer entries than cards_points.
        if (!cell) continue;
        cell->SetData(card);
        _cells.emplace_back(cell);
    }
}

}  // namespace game
