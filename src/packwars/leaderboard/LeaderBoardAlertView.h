#pragma once

#include "src/core/routing/BackKey.h"
#include "src/packwars/BPLeader.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The pack-war leaderboard pop-up.
class LeaderBoardAlertView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/PackWars/LeaderBoardAlertView";

    // The player's name, wins, battles lost and win percentage.
    void Load(const BPLeader& row);
    // button_tap, then the pop-up goes.
    void OnTapAction();

    // Set by the template.
    engine::Ref<engine::Text> playerNameText, winsText, LostText, winPercentText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
