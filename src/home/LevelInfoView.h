#pragma once

#include "src/core/chrome/LevelInfoPopUp.h"
#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"

namespace game {

// The level pop-up the top bar opens: the XP still needed for the next level.
class LevelInfoView : public engine::Behaviour, public LevelInfoPopUp {
public:
    // Fills the pop-up with the XP still needed for the next level.
    void SetView(int need) override { xpNeed = need; }
    // The pop-up goes; card hunter takes touches again.
    void OnCloseAction();

    int xpNeed = 0;  // set by SetView

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
