/*
 * Shows one card or pack in a pop-up that scales in, waits to be claimed or swiped away, then
 * scales out and destroys itself. SetData fills it and starts the opening; the claim button or the
 * swipe starts the closing through Trigger. The trigger stored by SetData decides which of the two
 * ways out applies. Delayed calls timed to the tweens show the claim button and, at the end, run
 * the callback and remove the object.
 */
#include "src/home/spin/SpinwheelPackAndCardsRewards.h"

#include "src/base/UrlFileName.h"
#include "src/core/GameServices.h"
#include "src/core/services/MediaCache.h"
#include "src/home/spin/SpinRewardPicture.h"
#include "src/home/spin/WheelRewardData.h"
#include "src/ui/ShownObject.h"

#include "engine/anim/Tweens.h"
#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/tasks/TaskScheduler.h"

#include <filesystem>
#include <utility>

namespace game {

// Both halves stay hidden until SetData knows which one the reward needs.
void SpinwheelPackAndCardsRewards::Awake() {
    SetShown(mPack, false);
    SetShown(mCard, false);
}

void SpinwheelPackAndCardsRewards::OnEnable() {
    // The back key doesn't close the pop-up: it brings up the claim button early, and in a preview
    // it has no effect.
    _back = BackKey::Register(BackRow::SpinwheelPackRewards, [this] { OnEnableClaimButton(); });
}

void SpinwheelPackAndCardsRewards::OnDisable() { _back.Release(); }

void SpinwheelPackAndCardsRewards::SetData(const WheelRewardsData& data, const std::string& trigger,
                                           std::function<void()> callback) {
    mTrigger = trigger;
    // A null callback leaves one that was set earlier in place.
    if (callback) mCallback = std::move(callback);
    // Kinds other than Cards are treated as a pack.
    const bool card = data.RewardType() == CommonRewardType::Cards;
    SetShown(mPack, !card);
    SetShown(mCard, card);
    const CommonRewardType kind = card ? CommonRewardType::Cards : CommonRewardType::Pack;
    engine::Ref<engine::Image> picture = card ? mImageCard : mImagePack;
    engine::Ref<engine::Text> glyph = card ? mCardGlyph : mPackGlyph;
    // The stock picture goes in first, so there is something to see while the reward's own image
    // loads or if it can't be had.
    ShowRewardPicture(picture.get(), glyph.get(), MediaCache::Current().GetRewardSprite(card ? 1 : 0), kind);
    SetImage(card ? data.thumb_image_url : data.image_url, picture, glyph, kind);
    const bool preview = trigger == SELECTED_TRIGGER;
    SetShown(mPackSelectedBg, preview);
    SetShown(mTextSwipeToClose, preview);
    if (preview) SetShown(mClaimButton, false);
    Trigger(trigger);
}

void SpinwheelPackAndCardsRewards::SetImage(const std::string& imageURL, engine::Ref<engine::Image> image) {
    SetImage(imageURL, std::move(image), nullptr, CommonRewardType::Pack);
}

// Uses the cached file if there is one and downloads it otherwise. A URL without a file name
// leaves the current picture as it is.
void SpinwheelPackAndCardsRewards::SetImage(const std::string& imageURL, engine::Ref<engine::Image> image,
                                            engine::Ref<engine::Text> glyph, CommonRewardType kind) {
    const std::string name = FileNameOf(imageURL);
    if (name.empty()) return;
    const std::string folder = engine::DeviceFolders::TemporaryCache() + WheelRewardData::IMAGES_FOLDER;
    // With an error code the check doesn't throw; a failed check counts as a missing file and
    // leads to the download.
    std::error_code error;
    if (std::filesystem::exists(folder + "/" + name, error)) {
        if (auto sprite = MediaCache::CreateSprite(folder, name); sprite && image)
            ShowRewardPicture(image.get(), glyph.get(), std::move(sprite), kind);
        return;
    }
    // The download may finish after the pop-up is gone, so the callback holds Refs and checks the
    // image before drawing.
    MediaCache::Current().DownloadFile(imageURL, folder, name, nullptr, [image, glyph, kind](std::shared_ptr<engine::Sprite> sprite) {
        if (image && sprite) ShowRewardPicture(image.get(), glyph.get(), std::move(sprite), kind);
    });
}

// The two start triggers open the pop-up; any other name closes it. In a claim the button follows
// after 0.6 seconds, when the panel has reached full size.
void SpinwheelPackAndCardsRewards::Trigger(const std::string& name) {
    if (mAnimator) mAnimator->SetTrigger(name);
    auto& panel = gameObject().transform();
    if (name == CLAIM_TRIGGER || name == SELECTED_TRIGGER) {
        panel.SetLocalScale({0.6f, 0.6f, 1});
        engine::Tweens::Scale(panel, {1, 1, 1}, OPEN_SECONDS).SetEase(engine::Ease::OutBack);
        if (name == CLAIM_TRIGGER) engine::Invoke(*this, "OnEnableClaimButton", OPEN_SECONDS, [this] { OnEnableClaimButton(); });
        return;
    }
    // A second tap or swipe during the 0.5 seconds of closing is ignored, so the sound, the tween
    // and the removal are started once.
    if (_closing) return;
    _closing = true;
    OnPlayCloseSound();
    engine::Tweens::Scale(panel, {0, 0, 1}, CLOSE_SECONDS).SetEase(engine::Ease::InBack);
    engine::Invoke(*this, "OnDestoryObject", CLOSE_SECONDS, [this] { OnDestoryObject(); });
}

void SpinwheelPackAndCardsRewards::OnBeginDrag(engine::PointerEventData& eventData) { mStartPosition = eventData.position; }

void SpinwheelPackAndCardsRewards::OnEndDrag(engine::PointerEventData& eventData) {
    mEndPosition = eventData.position;
    // Screen y grows upwards: a lower end is a downward swipe.
    if (mEndPosition.y < mStartPosition.y && mTrigger == SELECTED_TRIGGER) Trigger(END_SELECTED_TRIGGER);
}

void SpinwheelPackAndCardsRewards::OnEnableClaimButton() {
    if (mTrigger == SELECTED_TRIGGER) return;
    SetShown(mClaimButton, true);
}

void SpinwheelPackAndCardsRewards::OnClaimClicked() {
    SetShown(mClaimButton, false);
    Trigger(END_CLAIM_TRIGGER);
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
}

void SpinwheelPackAndCardsRewards::OnPlayCloseSound() { GameServices::Current().PlaySound(ESoundEffect::swipe_cards_album); }

void SpinwheelPackAndCardsRewards::OnDestoryObject() {
    // The callback is taken out of the field before it runs, so a nested call finds nothing to run
    // again. It runs before the object is destroyed.
    if (auto run = std::exchange(mCallback, nullptr)) run();
    mTrigger.clear();
    engine::Destroy(gameObject());
}

}  // namespace game
