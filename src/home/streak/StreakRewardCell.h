#pragma once

#include "src/model/CommonRewardType.h"
#include "src/model/StreakDailyRewardModel.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

// One day of the login streak: its number, locked or reached, claimed, and its one or two
// rewards (a chest for more).
class StreakRewardCell : public engine::Behaviour {
public:
    // readyToClaim (may be null) is the day whose pop-up opens: this cell's day, when it is
    // the same, is marked reached and claimed.
    void SetData(const StreakDailyRewardModel& day, const StreakDailyRewardModel* readyToClaim);
    void SetView();
    void SetRewardData(CommonRewardType kind, engine::Image& icon, engine::Text& text, int count);
    // The glyph of a kind without a picture of its own; empty for coins, drawn as a coin.
    static const char* GlyphOf(CommonRewardType kind);

    // Set by the template.
    engine::Ref<engine::Text> dailyText;
    std::vector<engine::Ref<engine::Image>> rewardIcons;
    std::vector<engine::Ref<engine::Text>> rewardIconText;
    std::vector<engine::Ref<engine::Text>> rewardGlyphs;  // shown for a kind without a picture
    engine::Ref<engine::GameObject> inActiveObject;
    engine::Ref<engine::GameObject> activeObject;
    engine::Ref<engine::GameObject> tickObject;
    engine::Ref<engine::GameObject> chestBox;

    StreakDailyRewardModel model;
};

}  // namespace game
