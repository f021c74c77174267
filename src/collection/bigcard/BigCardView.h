#pragma once

#include "src/collection/bigcard/CardBackView.h"
#include "src/collection/cards/CardFaceView.h"
#include "src/collection/bigcard/StreamVideo.h"
#include "src/core/navigation/MosvalBase.h"
#include "src/model/Card.h"
#include "src/model/CardBackDetail.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

// One card shown large over the current screen: its front (picture or video), its back with
// the statistics after a flip, its print-run counters, and the wish-list, showcase, vault,
// trade, auction and buy-pack actions. It slides in and destroys itself once its closing
// animation has ended.
class BigCardView : public MosvalBase,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    static constexpr const char* TEMPLATE_PATH = CollectionTemplates::FULL_CARD;
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float CLOSE_DRAG = 60;  // a drag ending this far below its start closes
    static constexpr int TRADE_MODULE_ID = 6;
    static constexpr int AUCTION_MODULE_ID = 8;
    static constexpr engine::Color SHOWCASE_SELECTED = engine::Color::FromBytes(249, 214, 48, 255);
    static constexpr engine::Color KEEPSAFE_SELECTED = engine::Color::FromBytes(87, 253, 106, 255);
    static constexpr engine::Color MARK_UNSELECTED = engine::Color::FromBytes(160, 177, 178, 255);

    // Binds a freshly made view (BigCardViewOpen.cpp).
    void SetData(const Card& item, bool bottomPanelHide, bool isInTrade, bool isFromShowcase);

    // Button handlers (BigCardViewActions.cpp).
    void TapAction();
    void BookMarkButtonAction();
    void ShowcaseButtonAction();
    void KeepsafeButtonAction();
    void TradeButtonAction();
    void BuyOrAuctionButton();
    void CloseAction();
    void PlayVideo();
    // Destroys the view at once: the pack pop-up has opened over it.
    void OnCloseInstantly();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // State.
    Card item;
    bool bottomPanelHide = false;
    bool isFlipped = false;
    bool isTapAllowed = false;
    bool isKeepSafe = false;
    bool isShowcase = false;
    bool showcase_buttontapped = false;
    bool keepsafe_buttontapped = false;
    std::optional<CardBackDetail> cardBackDetail;
    std::shared_ptr<engine::Texture> imageTexture;
    float startPointY = 0;
    float endPointY = 0;

    // Parts, set by the template.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animator> specialCardAnimator;
    engine::Ref<CardFaceView> face;  // the front: the face with the picture and StreamVideo
    engine::Ref<StreamVideo> streamVideo;
    engine::Ref<engine::GameObject> frontObject, backObject;
    engine::Ref<CardBackView> cardBackView;
    engine::Ref<engine::GameObject> overlay;
    engine::Ref<engine::Text> centreCounter, ownedCounter, globalCounter;
    engine::Ref<engine::Button> buyPackButton, tradeButton;
    engine::Ref<engine::Text> buyPackText;
    engine::Ref<engine::GameObject> barBackground;
    engine::Ref<engine::GameObject> wishListActive, wishListInactive;
    engine::Ref<engine::GameObject> wishListButton;  // shown while one of its stars is
    engine::Ref<engine::GameObject> tradeImage, chaseImage, needTag;
    engine::Ref<engine::Image> keepSafeImage, showcaseImage;
    engine::Ref<engine::Text> keepSafeText, showcaseText;
    engine::Color keepSafeSelectedFill = engine::Color::White();  // the buttons' fills, set by the template
    engine::Color showcaseSelectedFill = engine::Color::White();
    engine::Color unselectedFill = engine::Color::White();
    engine::Ref<engine::GameObject> mainRayCaster;  // the blocker that takes the taps over the screen

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BigCardViewTest;
    // BigCardViewOpen.cpp.
    void DrawOpening(bool isInTrade, bool isFromShowcase);
    void LookUpCopy();
    void LoadFront();
    void SetView();
    void DrawMarks();
    void DrawWishButton();
    // BigCardViewActions.cpp.
    void FlipToBack();
    void SendInventoryChange(bool showcase);
    void OnInventoryReply(bool showcase, bool added, bool success);
    bool ModuleUnlocked(int modId, const char* name) const;
    void CloseAndRestoreTopBar();
    void OnSlideDownCompleted();

    engine::Subscription _slideDown, _back;
};

}  // namespace game
