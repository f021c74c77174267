#pragma once

namespace game {

// The level pop-up as the top bar fills it once built from TopPanel::LEVEL_INFO_PATH; the
// screen that owns the template's component implements it.
class LevelInfoPopUp {
public:
    // Shows the XP still needed for the next level.
    virtual void SetView(int need) = 0;

protected:
    ~LevelInfoPopUp() = default;
};

}  // namespace game
