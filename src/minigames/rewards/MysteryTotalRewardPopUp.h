#pragma once

#include "src/core/routing/BackKey.h"
#include "src/minigames/mysterybox/MysteryRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// One row of the winnings summary.
class TotalRewardItem : public engine::Behaviour {
public:
    void SetData(CommonRewardType kind, const std::string& title, const std::string& description);

    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardGlyph;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
};

// The pop-up that sums up the rewards of a mystery-box game.
class MysteryTotalRewardPopUp : public engine::Behaviour {
public:
    static constexpr char ROW_PATH[] = "Prefabs/MysteryBox/TotalRewardItem";

    // One row per line of the winnings, one per pack of a pack line.
    void SetData(const std::vector<MysteryBasket>& totalRewards, std::function<void(int)> callback);
    // Plays button_tap, runs the button callback with 0 and destroys the pop-up (also the
    // back key's action).
    void CloseButtonAction();

    std::function<void(int)> buttonCallback;  // may be empty
    engine::Ref<engine::GameObject> parent;  // the rows' container, set by the template

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TotalRewardItem* AddRow();
    engine::Subscription _back;
};

}  // namespace game
