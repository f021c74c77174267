#pragma once

namespace game {

// The most a person types into a field; a field refuses more, pasted or typed.
constexpr int MAX_SEARCH_CHARACTERS = 100;
constexpr int MAX_TICKET_CHARACTERS = 2000;

}  // namespace game
