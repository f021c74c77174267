#pragma once

#include "src/minigames/mysterybox/MysteryRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One tile of the lobby's reward lists: in list style or in goal-line style.
class RewardItem : public engine::Behaviour {
public:
    void SetRewards(const MysteryBoxJackpotRewardsData& data, bool isJackPot);

    MysteryBoxJackpotRewardsData m_data;
    bool m_isJackPot = false;
    int count = 0;  // the pack a cycling pack tile shows
    // Set by the template.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> iconGlyph;
    engine::Ref<engine::Text> kindText;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Text> packNameText;
    engine::Ref<engine::Text> fumbleText;
    engine::Ref<engine::GameObject> winUpToObject;
    engine::Ref<engine::GameObject> titleObject;

private:
    void ShowNextPack();
};

}  // namespace game
