#pragma once

namespace game::battle_texts {

inline constexpr const char* CREATE_FAILED =
    "Oops! Something went wrong. Your unused battle pack is saved in the inventory for you to play again";
// Said only where the app goes on playing for the user once the network is back.
inline constexpr const char* LOST_WILL_COMPLETE =
    "YOU SEEM TO HAVE LOST INTERNET CONNECTIVITY TEMPORARILY, THE SYSTEM WILL COMPLETE THE GAME FOR YOU";
// A failed deal or post ends the battle: nobody completes it.
inline constexpr const char* LOST_GAME_ENDED =
    "YOU SEEM TO HAVE LOST INTERNET CONNECTIVITY TEMPORARILY. THE GAME HAS ENDED";
inline constexpr const char* CONNECTION_ERROR =
    "CONNECTION ERROR HAS OCCURRED. PLEASE CHECK YOUR NETWORK CONNECTIVITY AND TRY AGAIN";
inline constexpr const char* FORFEITED = "YOUR OPPONENT HAS FORFEITED THE BATTLE!\nPLEASE TRY AGAIN AFTER SOMETIME.";
inline constexpr const char* DISMISSED =
    "Oops! Looks like the battle was dismissed. Please start a new battle with your saved pack";
inline constexpr const char* YOUR_TURN = "YOUR TURN TO PLACE A CARD";
inline constexpr const char* GET_READY = "GET READY TO BATTLE. GOOD LUCK!";


}  // namespace game::battle_texts
