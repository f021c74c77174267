#pragma once

#include "src/contest/records/ContestRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One ranked team; the user's own rows carry the reward button. A tap opens its card-by-card
// breakdown. Lives on the grid cell's root, above its "Views".
class ContestLeaderCell : public engine::Behaviour {
public:
    void Load(const OtherUser& row, int index);
    void TapAction();
    void RewardButtonAction();

    OtherUser data;
    int index = -1;  // the row it shows
    // Set by the template.
    engine::Ref<engine::Text> nickText, teamText, pointsText, rankText;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Button> rewardButton;
};

}  // namespace game
