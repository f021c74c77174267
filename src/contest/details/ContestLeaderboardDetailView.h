#pragma once

#include "src/contest/records/ContestRecords.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

// One card of a ranked team: captain mark, player, position, "{0}x" and its points.
class ContestLeaderboardDetailCell : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/ContestLeaderboardDetailCell";

    void SetData(const CardsPoint& card);

    // Set by the template.
    engine::Ref<engine::Text> nameText, positionText, multiplierText, pointsText;
    engine::Ref<engine::GameObject> captainMark;
    engine::Ref<engine::Image> teamLogo;
    engine::Ref<RemoteImageBehaviour> playerPicture;
};

// A ranked team card by card.
class ContestLeaderboardDetailView : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/ContestLeaderboardDetailsView";

    // The view as a sub-screen on top, filled.
    static void Open(const CardWiseDetail& detail);
    void SetData(const CardWiseDetail& detail);

    const std::vector<engine::Ref<ContestLeaderboardDetailCell>>& cells() const { return _cells; }
    // Set by the template.
    engine::Ref<engine::Text> nameText, rankText, pointsText;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::GameObject> container;

private:
    std::vector<engine::Ref<ContestLeaderboardDetailCell>> _cells;
};

}  // namespace game
