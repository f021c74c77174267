#pragma once

#include "src/home/spin/SpinWheelRecords.h"
#include "src/model/CommonRewardType.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

class SpinController;

// The view of one segment of a wheel: its label, and the card or pack picture or the icon of
// its reward kind. A tap on a pack segment previews the pack.
class WheelRewardData : public engine::Behaviour {
public:
    static constexpr char IMAGES_FOLDER[] = "/TBImages";
    static constexpr const char* BIG_CARD_PATH = CollectionTemplates::FULL_CARD;

    void LoadReward(const WheelRewardsData& data, SpinController* spinController);
    void SetText(CommonRewardType type, int value);
    void SetImage(const std::string& imageURL);
    void TapButtonAction();

    // Set by the template.
    engine::Ref<engine::Image> mRewardIconCardPack, mRewardIconOther, mRewardSpecialBG;
    engine::Ref<engine::Text> mRewardText;
    engine::Ref<engine::Text> mIconGlyph, mPictureGlyph;  // the emoji when a picture is missing

    CommonRewardType rewardType = CommonRewardType::Coins;
    WheelRewardsData mData;
    engine::Ref<SpinController> controller;

private:
    // A card segment's card in the album's big card, over the screen.
    void ShowCard();
    // The label shrinks away and comes back at half size, the picture at full size.
    void PopIn(engine::Ref<engine::Image> picture);
};

}  // namespace game
