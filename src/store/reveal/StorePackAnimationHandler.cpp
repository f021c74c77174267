/*
 * Plays a pack reveal from its opening to its fade-out. SetPackImages stores the cards and
 * triggers the clip, whose events then deal the first cards and bring up the bottom panel. A slide
 * comes in two halves: OnMoveDownMid rotates mCards and makes the next view the front one, then
 * OnMoveDownCompleted reuses the view that left for the next undealt card, or hides it. mNextIndex
 * is the next card to deal and mTotalCardsCount the number already gone; once that reaches the
 * size of cardsList, _ending is set, the panel fades and the object is destroyed.
 */
#include "src/store/reveal/StorePackAnimationHandler.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/HomeServices.h"
#include "src/core/services/Session.h"
#include "src/core/services/Spinner.h"

#include "src/core/GameServices.h"
#include "src/platform/PlaySoundManager.h"
#include "src/store/reveal/PackRevealEvents.h"
#include "src/store/reveal/RevealRarity.h"
#include "src/store/reveal/RevealStack.h"
#include "src/store/reveal/StoreCardView.h"

#include "engine/anim/Tweens.h"
#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <filesystem>

namespace game {

namespace {

constexpr float FADE_SPEED = 2.5f;
constexpr float FADE_END = 0.4f;
constexpr float FADE_PAUSE = 0.05f;
constexpr int SKIP_FRAMES = 5;
constexpr char DELETE_IMAGES[] = "DeletePackImages";

// A missing value leaves the text and its caption as they were, while an empty string clears the
// text and hides the caption.
void SetTextIfAny(const engine::Ref<engine::Text>& text, const std::optional<std::string>& value) {
    if (!text || !value) return;
    text->SetText(*value);
    // A count's caption shows only beside a count.
    if (engine::GameObject* caption = text->gameObject().FindChild("Caption")) caption->SetActive(!value->empty());
}

void PlaySound(ESoundEffect effect) { GameServices::Current().PlaySound(effect); }

}  // namespace

void StorePackAnimationHandler::Awake() {
    // The skip ends the reveal the way the opening's last event does.
    if (skipTap) _skip.value = skipTap->onClick.Subscribe([this] {
        CloseButtonAction();
        if (cardPackPanelControllerAnimationEventHandler) cardPackPanelControllerAnimationEventHandler->OnPackOpeningEnd();
        else OnPackUnlockAnimationFinished();
    });
    if (nextButton) _next.value = nextButton->onClick.Subscribe([this] {
        HideSwipeHint();
        SlideDownCurrentCard();
    });
}

void StorePackAnimationHandler::OnDestroy() {
    // A reveal skipped before its opening ended still leaves no pictures behind.
    DeletePackImages();
}

void StorePackAnimationHandler::SetPackImages(std::shared_ptr<engine::Sprite> fullImgSprite,
                                              std::shared_ptr<engine::Sprite> stripImgSprite, std::vector<Card> cards,
                                              const std::string& trigger, int expireTime, bool showBanner,
                                              std::function<void()> callback, std::function<void()> removeFromOwnedList,
                                              const std::string& packId) {
    _expireTime = expireTime;
    _showBanner = showBanner;
    Callback = std::move(callback);
    _packId = packId;
    SetSwiping(false);
    if (bgPanel) bgPanel->SetActive(true);
    if (removeFromOwnedList) removeFromOwnedList();
    if (go_PackAnimation) go_PackAnimation->SetActive(true);
    if (mAnimationsControler) mAnimationsControler->SetTrigger(trigger);
    if (stripImgSprite) {
        if (packStripImage) packStripImage->SetSprite(stripImgSprite);
        if (packtopstripimage) packtopstripimage->SetSprite(stripImgSprite);
    }
    if (fullImgSprite && packFullImage) {
        packFullImage->SetSprite(fullImgSprite);
        packFullImage->SetColor(engine::Color::White());
    }
    cardsList = std::move(cards);
    Spinner::Current().Stop();
    PlaySound(ESoundEffect::pack_Purchase);
    // Nothing to reveal: the reveal ends at once rather than wait for a front card.
    if (cardsList.empty()) OnPackUnlockAnimationFinished();
}

void StorePackAnimationHandler::ShowSkipButton() {
    if (!skipButton) return;
    // The length is counted in frames of the current frame's duration: at 60 frames a second, 5 *
    // 1/60 gives about 0.083 seconds.
    engine::Tweens::Scale(skipButton->transform(), {1, 1, 1}, SKIP_FRAMES * engine::Time::deltaTime());
}

// Deals one card to each view, by position. mNextIndex advances for each position, even one
// without a view or a card, so it ends at the number of positions: with five views and three cards
// it is 5, two views are hidden, and no later slide deals anything.
void StorePackAnimationHandler::SetUpInitialCards() {
    if (_ending) return;
    mNextIndex = 0;
    for (int p = 0; p < Positions(); ++p) {
        ++mNextIndex;
        StoreCardView* view = mCards[static_cast<std::size_t>(p)].get();
        if (!view) continue;
        if (p < Cards()) view->SetData(&cardsList[static_cast<std::size_t>(p)], p, true);
        else view->gameObject().SetActive(false);
    }
    SortCards();
    if (!mCards.empty()) mCurrentCard = mCards.front();
    UpdateBottomPanelCardInfo();
}

// An index in mCards is also a position in the stack, so this has to run again after each rotation
// of the list.
void StorePackAnimationHandler::SortCards() {
    for (int i = 0; i < Positions(); ++i)
        if (StoreCardView* view = mCards[static_cast<std::size_t>(i)].get()) view->SetCardSortingLayer(RevealStack::SortingOrder(i));
    // The lowest order is drawn first, so the front card stands on top.
    std::vector<StoreCardView*> drawn;
    for (const auto& view : mCards)
        if (view) drawn.push_back(view.get());
    std::stable_sort(drawn.begin(), drawn.end(), [](auto* a, auto* b) { return a->sortingOrder() < b->sortingOrder(); });
    // Each call moves its view behind its siblings in the list, so going from the lowest order to
    // the highest leaves the highest one drawn last.
    for (StoreCardView* view : drawn) view->gameObject().SetAsLastSibling();
}

void StorePackAnimationHandler::PlayCardsAnimation() {
    const int shown = std::min(Positions(), Cards());
    for (int i = 0; i < shown; ++i)
        if (StoreCardView* view = mCards[static_cast<std::size_t>(i)].get()) view->PlayAnimation();
}

// Needs a front view that holds a card, so SetUpInitialCards has to come first. Two triggers go
// out in order, the panel's entrance and then the one for the card's type; lastTrigger keeps the
// second unless it is empty.
void StorePackAnimationHandler::BottomPanelPopup() {
    if (_ending || !mCurrentCard || !mCurrentCard->Item) return;
    if (swipeTextObject) swipeTextObject->SetActive(true);
    if (nextButton) nextButton->gameObject().SetActive(true);
    if (cardNameText) cardNameText->gameObject().SetActive(true);
    SetPanelTrigger("PopupPanel");
    SetPanelTrigger(RevealRarity::PopupTrigger(mCurrentCard->Item->CardType()));
    mCurrentCard->CheckLimitedInsert();
}

void StorePackAnimationHandler::SetPanelTrigger(const std::string& trigger) {
    if (trigger.empty()) return;
    lastTrigger = trigger;
    if (mBottomPanelAnimator) mBottomPanelAnimator->SetTrigger(trigger);
}

void StorePackAnimationHandler::UpdateBottomPanelCardInfo() {
    if (!mCurrentCard || !mCurrentCard->Item) return;
    const Card& card = *mCurrentCard->Item;
    const RevealRarity rarity = RevealRarity::For(card);
    SetTextIfAny(mTextRarityType, rarity.rarityType);
    SetTextIfAny(mTextUserCount, rarity.userCount);
    SetTextIfAny(mTextGlobalCount, rarity.globalCount);
    SetTextIfAny(mTextRarityCount, rarity.rarityCount);
    if (cardNameText) cardNameText->SetText(card.card_name);
}

// First half of a slide. The other views step along before the list is rotated, while mCurrentCard
// is still the view that is leaving and can be skipped. The erase relies on that view being the
// first in mCards.
void StorePackAnimationHandler::OnMoveDownMid() {
    if (!mCurrentCard) return;
    const int shown = std::min(Positions(), Cards());
    for (int i = 0; i < shown; ++i) {
        StoreCardView* view = mCards[static_cast<std::size_t>(i)].get();
        // The parity alternates from slide to slide because OnMoveDownCompleted raises mNextIndex
        // once each time: with five views the first slide passes true (5), the second false (6).
        if (view && view != mCurrentCard.get()) view->UpdateCardsPosition(mNextIndex % 2 != 0);
    }
    mPreviousCard = mCurrentCard;
    mCards.erase(mCards.begin());
    mCards.push_back(mPreviousCard);
    ++mTotalCardsCount;
    // After the last card there is no new front card, so mCurrentCard keeps pointing at the view
    // that left.
    if (mTotalCardsCount >= Cards()) return;
    mCurrentCard = mCards.front();
    UpdateBottomPanelCardInfo();
    const ECardType previous = mPreviousCard->Item ? mPreviousCard->Item->CardType() : ECardType::Base;
    if (mCurrentCard && mCurrentCard->Item) SetPanelTrigger(RevealRarity::Trigger(previous, mCurrentCard->Item->CardType()));
}

void StorePackAnimationHandler::OnMoveDownCompleted() {
    if (mPreviousCard) {
        // With five views and seven cards, the first two slides deal cards 5 and 6 to the view
        // that left; from the third on mNextIndex is 7 or more and that view is hidden instead.
        if (mNextIndex < Cards()) {
            mPreviousCard->SetData(&cardsList[static_cast<std::size_t>(mNextIndex)], RevealStack::DealPosition(mNextIndex), false);
            mPreviousCard->PlayAnimation();
        } else {
            mPreviousCard->gameObject().SetActive(false);
        }
    }
    SortCards();
    // The count is checked because after the last slide mCurrentCard is still the card that went,
    // and its reveal must not play again.
    if (mTotalCardsCount < Cards() && mCurrentCard) mCurrentCard->CheckLimitedInsert();
    // Raised only after the deal above has used it, and also when nothing was dealt, so the parity
    // read in OnMoveDownMid keeps alternating.
    ++mNextIndex;
    if (mTotalCardsCount >= Cards()) return OnPackUnlockAnimationFinished();
    SetSwiping(true);
}

void StorePackAnimationHandler::StorePackAnimationEnd() {
    engine::Invoke(*this, DELETE_IMAGES, CLEANUP_DELAY, [this] { DeletePackImages(); });
}

// Clearing _packId at the end makes a second call do nothing, so the delayed call and the one from
// OnDestroy can both happen.
void StorePackAnimationHandler::DeletePackImages() {
    if (_packId.empty()) return;
    // The folder is appended as a string because its name starts with a slash; joining it with the
    // path operator would drop the cache directory on POSIX systems.
    const std::filesystem::path folder = engine::DeviceFolders::TemporaryCache() + PACK_IMAGES_FOLDER;
    std::error_code error;
    // The error_code form does not throw on a file system error, and a picture that does not exist
    // is simply passed over.
    std::filesystem::remove(folder / (_packId + "_b"), error);
    std::filesystem::remove(folder / (_packId + "_t"), error);
    _packId.clear();
}

void StorePackAnimationHandler::CloseButtonAction() { PlaySound(ESoundEffect::generic_tap); }

void StorePackAnimationHandler::SetSwiping(bool allowed) {
    if (swipeDirectionHelper) swipeDirectionHelper->allowSwiping = allowed;
    if (nextButton) nextButton->SetInteractable(allowed);
}

// The flag lives in the swipe helper alone, so without a helper the answer is false and
// SlideDownCurrentCard does nothing.
bool StorePackAnimationHandler::SwipingAllowed() const { return swipeDirectionHelper && swipeDirectionHelper->allowSwiping; }

void StorePackAnimationHandler::StopCommonAudio() {
    if (GameServices::Current().sounds()) GameServices::Current().sounds()->Stop(GameServices::Current().sounds()->commonAudioSource.get());
}

void StorePackAnimationHandler::HideSwipeHint() {
    if (swipeTextObject) swipeTextObject->SetActive(false);
}

void StorePackAnimationHandler::SlideDownCurrentCard() {
    // One slide at a time, and none before the cards are out.
    if (!_ending && mCurrentCard && SwipingAllowed()) mCurrentCard->SlideDown();
}

void StorePackAnimationHandler::TapCurrentCard() {
    if (!_ending && mCurrentCard) mCurrentCard->TapAction();
}

// Both the last slide and the skip can lead here, as can a pack without cards; _ending lets the
// first call through and turns the others away, so only one fade runs.
void StorePackAnimationHandler::OnPackUnlockAnimationFinished() {
    if (_ending) return;
    _ending = true;
    SetSwiping(false);
    StopCommonAudio();
    // The lambda captures nothing and takes the handler as a parameter, which is copied into the
    // coroutine's frame; a capture would be gone with the temporary lambda after the first
    // suspension.
    engine::StartCoroutine(*this, [](StorePackAnimationHandler* self) -> engine::Task {
        // Each frame takes off a share of the remaining alpha, which alone would never reach zero,
        // hence the cut at FADE_END. From 1 at 60 frames a second, each step keeps about 0.958 of
        // it, so the loop ends after 22 frames.
        while (self->mCanvasGroup && self->mCanvasGroup->alpha() > FADE_END) {
            const float alpha = self->mCanvasGroup->alpha();
            self->mCanvasGroup->SetAlpha(alpha + (0 - alpha) * engine::Time::deltaTime() * FADE_SPEED);
            co_await engine::NextFrame{};
        }
        if (self->mCanvasGroup) self->mCanvasGroup->SetAlpha(0);
        co_await engine::Seconds{FADE_PAUSE};
        self->FadeOut();
    }(this));
}

void StorePackAnimationHandler::FadeOut() {
    // The VIP time is granted once, when the reveal ends.
    if (_expireTime > 0) Session::Current().EnableVIP(_expireTime);
    if (HomeBanners* home = _showBanner ? Offered<HomeBanners>() : nullptr) home->ShowHomeBanners();
    // The callback is moved out and the member emptied before the call, so it cannot run twice
    // even if it leads back here, and it runs before the object is destroyed.
    std::function<void()> callback = std::move(Callback);
    Callback = nullptr;
    if (callback) callback();
    engine::Destroy(gameObject());
}

}  // namespace game
