#pragma once

#include "src/core/routing/BackKey.h"
#include "src/model/Card.h"
#include "src/ui/SwipeDirectionHelper.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class CardPackPanelControllerAnimationEventHandler;
class StoreCardView;

// The pack reveal: the pack with its pictures is cut open, its cards come out as a fanned stack
// of five, and the user swipes the front card away (or taps it to see its back) until the last;
// then the reveal fades out, grants the pack's VIP time, runs its callback once and goes. Its
// clips drive it through their events. The back key does nothing while it is on screen.
class StorePackAnimationHandler : public BackKeyHold<BackRow::PackReveal>, public SwipeDirectionHelper::IPackReveal {
public:
    static constexpr const char* PATH = "Prefabs/Store/StorePackAnimSet";
    static constexpr const char* PACK_IMAGES_FOLDER = "/PackImages";
    // The pack's pictures go this long after the opening clip has ended.
    static constexpr float CLEANUP_DELAY = 0.5f;

    // removeFromOwnedList (may be empty) runs at once: the pack leaves the owned-pack list.
    // packId names the two pictures fetched for this reveal under the temporary cache's
    // PACK_IMAGES_FOLDER ("<id>_b", "<id>_t"); they, and no other file there, go when the
    // opening ends. A reveal without cards ends at once.
    void SetPackImages(std::shared_ptr<engine::Sprite> fullImgSprite, std::shared_ptr<engine::Sprite> stripImgSprite,
                       std::vector<Card> cards, const std::string& trigger, int expireTime, bool showBanner,
                       std::function<void()> callback, std::function<void()> removeFromOwnedList,
                       const std::string& packId = {});

    // Steps raised by the clips' events, in the order the clips raise them.
    void ShowSkipButton();
    void SetUpInitialCards();
    void PlayCardsAnimation();
    void BottomPanelPopup();
    void OnMoveDownMid();
    void OnMoveDownCompleted();
    // The opening clip has ended: this reveal's pictures go CLEANUP_DELAY seconds later.
    void StorePackAnimationEnd();
    void DeletePackImages();
    void OnPackUnlockAnimationFinished();
    void UpdateBottomPanelCardInfo();

    // The skip button: a tap sound, then the opening's end.
    void CloseButtonAction();
    void SetSwiping(bool allowed);
    static void StopCommonAudio();

    // The swipe helper's calls, on the front card.
    void HideSwipeHint() override;
    void SlideDownCurrentCard() override;
    void TapCurrentCard() override;

    std::vector<Card> cardsList;
    // Set by the template.
    engine::Ref<engine::GameObject> go_PackAnimation, swipeTextObject, bgPanel, skipButton;
    engine::Ref<engine::Image> packStripImage, packFullImage, packtopstripimage;
    engine::Ref<engine::CanvasGroup> mCanvasGroup;
    engine::Ref<CardPackPanelControllerAnimationEventHandler> cardPackPanelControllerAnimationEventHandler;
    engine::Ref<engine::Animator> mAnimationsControler, mBottomPanelAnimator;
    engine::Ref<SwipeDirectionHelper> swipeDirectionHelper;
    engine::Ref<engine::Button> skipTap;
    engine::Ref<engine::Button> nextButton;  // the swipe as a button, while swiping is allowed
    std::vector<engine::Ref<engine::RectTransform>> mPositionPoints;
    std::vector<engine::Ref<StoreCardView>> mCards;
    engine::Ref<engine::Text> mTextGlobalCount, mTextRarityCount, mTextRarityType, mTextUserCount;
    engine::Ref<engine::Text> cardNameText;  // the front card's name over the rarity panel

    engine::Ref<StoreCardView> mCurrentCard, mPreviousCard;
    int mNextIndex = 0;
    int mTotalCardsCount = 0;
    std::string lastTrigger;  // the rarity panel's last trigger

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetPanelTrigger(const std::string& trigger);
    void SortCards();
    int Positions() const { return static_cast<int>(mCards.size()); }
    int Cards() const { return static_cast<int>(cardsList.size()); }
    bool SwipingAllowed() const;
    // The end once the fade-out is over.
    void FadeOut();

    int _expireTime = 0;
    bool _showBanner = false;
    bool _ending = false;
    std::string _packId;
    std::function<void()> Callback;
    engine::detail::NotCopied<engine::Subscription> _skip, _next;
};

void RegisterPackRevealTemplate();

}  // namespace game
