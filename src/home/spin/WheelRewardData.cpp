/*
 * Fills one wheel segment from its reward record and answers taps on it. LoadReward chooses
 * between the picture and the icon, puts in stock art at once, and for cards and packs replaces it
 * with the reward's own image from the cache folder or a download. A tap opens the pack preview or
 * the big card, but not while the wheel spins. Downloads and template loads finish later, so their
 * callbacks hold a Ref to the segment and check it first.
 */
#include "src/home/spin/WheelRewardData.h"
#include "src/base/TextCase.h"
#include "src/base/UrlFileName.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/CardViews.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"

#include "src/core/GameServices.h"
#include "src/home/spin/SpinController.h"
#include "src/home/spin/SpinRewardPicture.h"
#include "src/home/spin/SpinWheelPanel.h"
#include "src/home/spin/SpinWheelRules.h"
#include "src/home/spin/SpinwheelPackAndCardsRewards.h"

#include "engine/anim/Tweens.h"
#include "engine/device/DeviceFolders.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace game {

namespace {

constexpr float SHRINK_SECONDS = 0.35f;
constexpr float GROW_SECONDS = 0.25f;
constexpr float LABEL_SCALE = 0.5f;

// Runs two tweens in a row, 0.35 seconds down to zero and 0.25 up to the given scale, 0.6 in all.
// Tweens still running on the target are dropped first, so a quick reload doesn't leave two of
// them pulling at one scale. The Ref is checked between the halves because the object may be gone
// by then.
void ShrinkAndGrow(engine::RectTransform& target, float scale) {
    engine::Tweens::Kill(target);
    engine::Ref<engine::GameObject> object(&target.gameObject());
    engine::Tweens::Scale(target, {0, 0, 1}, SHRINK_SECONDS).OnComplete([object, scale] {
        if (object) engine::Tweens::Scale(object->transform(), {scale, scale, 1}, GROW_SECONDS);
    });
}

}  // namespace

void WheelRewardData::LoadReward(const WheelRewardsData& data, SpinController* spinController) {
    mData = data;
    controller = spinController;
    // Must be set before SetImage, which passes it on with the loaded sprite.
    rewardType = data.RewardType();
    if (mRewardSpecialBG) mRewardSpecialBG->gameObject().SetActive(data.is_special_rew == 1);
    const bool picture = rewardType == CommonRewardType::Cards || rewardType == CommonRewardType::Pack;
    if (mRewardIconCardPack) mRewardIconCardPack->gameObject().SetActive(picture);
    if (mRewardIconOther) mRewardIconOther->gameObject().SetActive(!picture);
    if (rewardType == CommonRewardType::Cards) {
        if (mRewardText) mRewardText->SetText(ToUpper(data.Card_Full_Name()));
        // The stock card picture stands in until SetImage has the real one, and remains if that
        // fails.
        ShowRewardPicture(mRewardIconCardPack.get(), mPictureGlyph.get(), MediaCache::Current().GetRewardSprite(1), rewardType);
        return SetImage(data.thumb_image_url);
    }
    if (rewardType == CommonRewardType::Pack) {
        if (mRewardText) mRewardText->SetText(ToUpper(data.pack_display_name));
        ShowRewardPicture(mRewardIconCardPack.get(), mPictureGlyph.get(), MediaCache::Current().GetRewardSprite(0), rewardType);
        return SetImage(data.image_url);
    }
    SetText(rewardType, data.value);
    ShowRewardPicture(mRewardIconOther.get(), mIconGlyph.get(), MediaCache::Current().GetRewardSprite(rewardType), rewardType);
    PopIn(mRewardIconOther);
}

void WheelRewardData::SetText(CommonRewardType type, int value) {
    if (mRewardText) mRewardText->SetText(SpinWheelRules::SegmentLabel(type, value));
}

// The pop-in starts at once and doesn't wait for a download; a sprite that arrives later is
// swapped in where the picture is. An empty file name skips the loading but still plays the
// animation.
void WheelRewardData::SetImage(const std::string& imageURL) {
    const std::string name = FileNameOf(imageURL);
    const std::string folder = engine::DeviceFolders::TemporaryCache() + IMAGES_FOLDER;
    std::error_code error;
    if (!name.empty()) {
        // The error code keeps the check from throwing, and a failed check ends in the download
        // branch.
        if (std::filesystem::exists(folder + "/" + name, error)) {
            if (auto sprite = MediaCache::CreateSprite(folder, name))
                ShowRewardPicture(mRewardIconCardPack.get(), mPictureGlyph.get(), std::move(sprite), rewardType);
        } else {
            MediaCache::Current().DownloadFile(imageURL, folder, name, nullptr, [self = engine::Ref<WheelRewardData>(this)](std::shared_ptr<engine::Sprite> sprite) {
                if (self && sprite)
                    ShowRewardPicture(self->mRewardIconCardPack.get(), self->mPictureGlyph.get(), std::move(sprite), self->rewardType);
            });
        }
    }
    PopIn(mRewardIconCardPack);
}

// The label's final scale of 0.5 belongs to its box in the template, which is laid out at twice
// the size seen.
void WheelRewardData::PopIn(engine::Ref<engine::Image> picture) {
    if (mRewardText) ShrinkAndGrow(mRewardText->gameObject().transform(), LABEL_SCALE);
    if (picture) ShrinkAndGrow(picture->gameObject().transform(), 1);
}

void WheelRewardData::TapButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    // The controller is empty until LoadReward has run. During a spin the tap still makes its
    // sound but opens nothing.
    if (!controller || controller->IS_SPINNING()) return;
    if (rewardType == CommonRewardType::Cards) return ShowCard();
    // Coins, spins and other kinds have no detail view.
    if (rewardType != CommonRewardType::Pack) return;
    SpinWheelPanel* panel = controller->mSpinWheelPanel.get();
    engine::GameObject* canvas = SpinController::TopCanvas();
    if (!panel || !canvas) return;
    engine::GameObject* popUp = engine::Resources::Instantiate(panel->mRewardsPackCardPopup, canvas);
    // The null callback fits a preview: nothing is won, so nothing has to happen when it closes.
    if (auto* view = popUp ? popUp->GetComponent<SpinwheelPackAndCardsRewards>() : nullptr)
        view->SetData(mData, SpinwheelPackAndCardsRewards::SELECTED_TRIGGER, nullptr);
}

void WheelRewardData::ShowCard() {
    engine::GameObject* canvas = SpinController::TopCanvas();
    if (!canvas) return;
    Spinner::Current().Start(*canvas);
    PopUps::Current().LoadTemplateAsync(BIG_CARD_PATH, [self = engine::Ref<WheelRewardData>(this)](const engine::Template* loaded) {
        // Stop comes before the checks, so the spinner also ends when the load failed or the
        // segment has gone.
        Spinner::Current().Stop();
        // The canvas is looked up again, because the top one may have changed while the template
        // was loading.
        engine::GameObject* top = SpinController::TopCanvas();
        if (!self || !loaded || !top) return;
        engine::GameObject& panel = engine::Resources::Instantiate(*loaded, top);
        if (CardViews* views = Offered<CardViews>()) views->ShowBigCard(panel, self->mData);
    });
}

}  // namespace game
