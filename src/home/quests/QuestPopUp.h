#pragma once

#include "src/home/quests/QuestData.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// One reward line of the quest pop-up: its icon and what it gives.
class QuestPopUpReward : public engine::Behaviour {
public:
    static constexpr char PICTURE_FOLDER[] = "/TBImages";

    void SetRewards(const QuestReward& reward);

    // Set by the template.
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardGlyph;  // drawn in place of the picture
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::GameObject> frameObj;

private:
    // The pack or box picture at its size, turned a little, once it is on disk.
    void LoadPicture(const std::string& url, bool isPack);
};

// The information pop-up of a quest: its texts and its rewards.
class QuestPopUp : public engine::Behaviour {
public:
    static constexpr char REWARD_CELL_PATH[] = "Prefabs/Common/QuestPopupReward";

    void SetValues(const QuestData& quest);
    void CloseButtonAction();

    // Set by the template.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> iconGlyph;
    engine::Ref<engine::Image> iconFrame;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> detailDescriptionText;
    std::string rewardCell = REWARD_CELL_PATH;
    engine::Ref<engine::GameObject> rewardContent;
};

}  // namespace game
