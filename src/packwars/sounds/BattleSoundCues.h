#pragma once

#include "src/packwars/battle/RoundScore.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace game::battlesounds {

// Clip names of the battle's sounds (files under assets/sounds/).
inline constexpr const char* CARDS_SPREAD = "player_cards_spread";
inline constexpr const char* CARD_PLACED = "card_placemen_slot_appear";
inline constexpr const char* CARD_CONFIRMED = "confirm_selected_card";
inline constexpr const char* TIMER_TICK = "timer_tick";
inline constexpr const char* ROUND_WON = "battlepack_win";
inline constexpr const char* ROUND_LOST = "battlepack_lose";
inline constexpr const char* BATTLE_MUSIC = "battlepack_music";
inline constexpr const char* LOBBY_MUSIC = "battlepack_lobby";
inline constexpr const char* INTRO = "battlepack_intro_2";

// What the battle board showed, as far as its sounds go.
struct BoardSeen {
    std::size_t handSize = 0;
    std::optional<RoundMessage::Tone> banner;
};

// The clips a change of the board calls for, in order: the cards spread when a hand is dealt,
// the round's result when its message comes up (a draw sounds as a loss).
std::vector<std::string> CuesFor(const BoardSeen& before, const BoardSeen& now);

// The warning tick runs in the last 10 seconds of a turn until the user's card is confirmed.
bool TickWanted(int secondsLeft, bool confirmed);

}  // namespace game::battlesounds
