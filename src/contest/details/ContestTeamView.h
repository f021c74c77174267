#pragma once

#include "src/contest/records/ContestRecords.h"
#include "src/contest/records/ContestTeamBody.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>

namespace game {

// One line-up tile: "-" for an empty slot, else the player, "{0}x" and the slot's points.
class LineUpTile : public engine::Behaviour {
public:
    void Load(const Position& slot, double points);

    // Set by the template.
    engine::Ref<engine::Text> nameText, multiplierText, pointsText;
    engine::Ref<engine::GameObject> captainMark;
};

// A team's line-up with the points of each slot, in the order QB, RB1, RB2, WR1, WR2, TE, K,
// FLEX, DEF; the edit button opens the builder on it while the contest is open.
class ContestTeamView : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/TeamViewScreen";

    // The view as a sub-screen, filled.
    static void Open(const ContestTeamDetail& detail, const ContestData& contest, bool canEdit);
    void SetData(const ContestTeamDetail& detail, const ContestData& contest, bool canEdit);
    void EditButtonAction();

    // Set by the template.
    std::array<engine::Ref<LineUpTile>, 9> tiles;
    engine::Ref<engine::Button> editButton;
    engine::Ref<engine::Text> titleText;

private:
    ContestData _contest;
    TeamBody _team;
};

}  // namespace game
