#pragma once

#include "src/core/routing/BackKey.h"
#include "src/model/Card.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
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

// The pack reveal: shows the cards of an opened pack one at a time, the front card's rarity
// below it, and at the end fades out, grants the pack's VIP time and runs its callback once.
// The back key does nothing while it is on screen.
class StorePackAnimationHandler : public BackKeyHold<BackRow::PackReveal> {
public:
    static constexpr const char* PATH = "Prefabs/Store/StorePackAnimSet";

    // removeFromOwnedList (may be empty) runs at once: the pack leaves the owned-pack list.
    void SetPackImages(std::shared_ptr<engine::Sprite> fullImgSprite, std::shared_ptr<engine::Sprite> stripImgSprite,
                       std::vector<Card> cards, const std::string& trigger, int expireTime, bool showBanner,
                       std::function<void()> callback, std::function<void()> removeFromOwnedList);
    // The front card goes; after the last one the reveal ends.
    void SlideDown();
    // The skip: the reveal ends at once.
    void OnPackOpeningEnd();
    void CloseButtonAction();

    int mTotalCardsCount = 0;
    std::vector<Card> cardsList;
    engine::Ref<engine::Text> mTextRarityType, mTextUserCount, mTextGlobalCount, mTextRarityCount;  // set by the template
    engine::Ref<engine::Text> cardNameText;                    // set by the template
    engine::Ref<RemoteImageBehaviour> cardImage;               // the front card's picture; set by the template
    engine::Ref<engine::Image> packFullImage, packStripImage;  // set by the template
    engine::Ref<engine::GameObject> skipButton;                // set by the template
    engine::Ref<engine::Button> swipeButton, skipTap;          // set by the template
    engine::Ref<engine::CanvasGroup> mCanvasGroup;             // set by the template
    std::string lastTrigger;                                   // the rarity panel's last trigger

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowFront();
    void OnPackUnlockAnimationFinished();

    int _expireTime = 0;
    bool _showBanner = false;
    bool _ending = false;
    std::function<void()> Callback;
    engine::detail::NotCopied<engine::Subscription> _swipe, _skip;
};

void RegisterPackRevealTemplate();

}  // namespace game
