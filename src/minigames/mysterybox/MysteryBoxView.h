#pragma once

#include "src/core/navigation/MosvalBase.h"

namespace game {

enum class MysteryBoxState { LandingPage = 0, Game = 1 };

// The main screen of the mystery-box yard game, as far as the frame of the app reads it:
// while a game is played, leaving it asks first.
class MysteryBoxView : public MosvalBase {
public:
    bool AsksBeforeLeaving() const override { return currentState == MysteryBoxState::Game; }

    MysteryBoxState currentState = MysteryBoxState::LandingPage;
};

}  // namespace game
