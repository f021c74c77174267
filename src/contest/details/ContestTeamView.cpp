/*
 * Shows a team's line-up on nine tiles, one for each slot, with the points beside the player. Open
 * creates the sub-screen and passes its arguments to SetData, which fills the tiles and keeps
 * copies of the contest and the team. The copies are needed because EditButtonAction hands both to
 * the builder after the arguments are gone.
 */
#include "src/contest/details/ContestTeamView.h"

#include "src/contest/ContestHost.h"
#include "src/contest/ContestScreens.h"
#include "src/contest/details/DetailsTexts.h"

#include <fmt/format.h>

namespace game {

void LineUpTile::Load(const Position& slot, double points) {
    // An empty card id marks a slot without a player. Its points then show as "-" and not "0.00",
    // whatever value was passed.
    const bool empty = slot.card_id.empty();
    if (captainMark) captainMark->SetActive(!empty && slot.captain);
    if (nameText) nameText->SetText(empty ? "-" : slot.player_name);
    if (multiplierText) multiplierText->SetText(empty ? "-" : fmt::format("{}x", slot.multiplier));
    if (pointsText) pointsText->SetText(empty ? "-" : PointsTextN2(points));
}

void ContestTeamView::Open(const ContestTeamDetail& detail, const ContestData& contest, bool canEdit) {
    engine::GameObject* go = ContestHost::CreateSubScreen(TEMPLATE_PATH);
    if (auto* view = go ? go->GetComponent<ContestTeamView>() : nullptr) view->SetData(detail, contest, canEdit);
}

void ContestTeamView::SetData(const ContestTeamDetail& detail, const ContestData& contest, bool canEdit) {
    _contest = contest;
    _team = detail.team;
    if (editButton) editButton->gameObject().SetActive(canEdit);
    if (titleText) titleText->SetText(fmt::format("TEAM {}", detail.team.team_number));
    const TeamBody& t = detail.team;
    const CardPoints& p = detail.points;
    // Pairs each position with its points in tile order, so tiles[0] gets the quarterback and
    // tiles[8] the defense. The pointers reach into detail, which outlives this local array.
    const std::pair<const Position*, double> slots[] = {
        {&t.quarter_back, p.qb_points},   {&t.running_back1, p.rb1_points}, {&t.running_back2, p.rb2_points},
        {&t.wide_receiver1, p.wr1_points}, {&t.wide_receiver2, p.wr2_points}, {&t.tight_end, p.te_points},
        {&t.kicker, p.K_points},          {&t.flex, p.f_points},           {&t.defense, p.d_points},
    };
    // The index is bounded by tiles, not by slots: both have 9 entries now, and a further tile
    // needs a further pair above or the read would pass the end.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i]) tiles[i]->Load(*slots[i].first, slots[i].second);
}

void ContestTeamView::EditButtonAction() { ContestScreens::OpenBuilder(_contest, _team); }

}  // namespace game
