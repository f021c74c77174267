#pragma once

#include "src/packwars/battle/WarDetails.h"

#include "engine/core/Math.h"

#include <array>
#include <string>
#include <vector>

namespace game {

// What the running panel derives itself: the round markers from the round log, the turn's
// places and tints, and the timer's colour. No scene needed.
namespace running_panel {

// Header rest heights when on turn, and their tween's time.
constexpr float CHANGE_POS_PLAYER = -51;
constexpr float CHANGE_POS_OPPONENT = -56;
constexpr float TWEEN_TIME = 1;
// The turn timer's height and its pointer's turn, on the user's turn and on the opponent's.
constexpr float TIMER_Y_MINE = -110, TIMER_Y_THEIRS = 255;
constexpr float POINTER_Z_MINE = 0, POINTER_Z_THEIRS = -180;
constexpr float TIMER_TWEEN_TIME = 1;
// The bars' tints: the side on turn as drawn, the other dimmed.
constexpr engine::Color RESET_COLOR = {1, 1, 1, 1};
constexpr engine::Color NEW_COLOR = {100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};

enum class RoundMarker { Default, Win, Lose };
// One marker a round, five a row: played rounds by their result, the rest default. A draw
// marks both rows as won.
std::array<RoundMarker, 5> UserMarkers(const WarDetails& log);
std::array<RoundMarker, 5> OpponentMarkers(const WarDetails& log);

// Red with no time left blended to green with the whole turn left.
engine::Color TimerColour(double share);

// The hand's tiles each keep the card dealt to them, so a card keeps its tile and its loaded
// picture while the cards before it are played. tileCards: the card id of each tile (empty for
// none), dealt again when the hand holds a card no tile has; hand: the cards' ids in hand order.
// Each tile's place among the shown ones, -1 for a tile whose card has left the hand.
constexpr std::size_t HAND_TILES = 5;
std::array<int, HAND_TILES> HandPlaces(std::array<std::string, HAND_TILES>& tileCards, const std::vector<std::string>& hand);

}  // namespace running_panel

}  // namespace game
