/*
 * Works out markers, colour and hand places from its arguments alone, with no state kept here.
 * HandPlaces also writes to tileCards, so the caller must keep that array from one call to the
 * next.
 */
#include "src/packwars/running/RunningPanelRules.h"

#include <algorithm>

namespace game::running_panel {

namespace {

std::array<RoundMarker, 5> Markers(const WarDetails& log, bool user) {
    std::array<RoundMarker, 5> markers{};
    markers.fill(RoundMarker::Default);
    for (std::size_t i = 0; i < markers.size() && i < log.rounds.size(); ++i) {
        const EBattleStatus status = log.rounds[i].gameStatus;
        // The log's status is told from the user's side, so a round the user won is the opponent's
        // lost one.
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
    // A share of 0.25 gives 0.75 red and 0.25 green.
    return {1 - t, t, 0, 1};
}

std::array<int, HAND_TILES> HandPlaces(std::array<std::string, HAND_TILES>& tileCards, const std::vector<std::string>& hand) {
    const auto onTile = [&](const std::string& id) { return std::find(tileCards.begin(), tileCards.end(), id) != tileCards.end(); };
    // A hand that merely shrank passes this test and keeps its tiles.
    if (!std::all_of(hand.begin(), hand.end(), onTile)) {
        for (std::size_t i = 0; i < HAND_TILES; ++i) tileCards[i] = i < hand.size() ? hand[i] : std::string();
    }
    std::array<int, HAND_TILES> places{};
    int next = 0;
    for (std::size_t i = 0; i < HAND_TILES; ++i) {
        const bool held = !tileCards[i].empty() && std::find(hand.begin(), hand.end(), tileCards[i]) != hand.end();
        // Tiles A B C D E with the hand A C E give 0, -1, 1, -1, 2.
        places[i] = held ? next++ : -1;
    }
    return places;
}

}  // namespace game::running_panel
