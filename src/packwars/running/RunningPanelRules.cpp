#include "src/packwars/running/RunningPanelRules.h"

#include <algorithm>

namespace game::running_panel {

namespace {

std::array<RoundMarker, 5> Markers(const WarDetails& log, bool user) {
    std::array<RoundMarker, 5> markers{};
    markers.fill(RoundMarker::Default);
    for (std::size_t i = 0; i < markers.size() && i < log.rounds.size(); ++i) {
        const EBattleStatus status = log.rounds[i].gameStatus;
        const EBattleStatus lost = user ? EBattleStatus::Loss : EBattleStatus::Won;
        markers[i] = status == lost ? RoundMarker::Lose : RoundMarker::Win;
    }
    return markers;
}

}  // namespace

std::array<RoundMarker, 5> UserMarkers(const WarDetails& log) { return Markers(log, true); }

std::array<RoundMarker, 5> OpponentMarkers(const WarDetails& log) { return Markers(log, false); }

engine::Color TimerColour(double share) {
    const float t = static_cast<float>(std::clamp(share, 0.0, 1.0));
    return {1 - t, t, 0, 1};
}

}  // namespace game::running_panel
