#pragma once

#include "src/collection/cards/CardFaceView.h"
#include "src/model/Card.h"
#include "src/ui/ISelectCell.h"
#include "src/ui/TableView.h"
#include "src/ui/TableViewCell.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace game {

// The small card face of every card grid and picker: front or back with its frame, name,
// position, ratings badge, copy count and its lock, vault, video and new marks. A tap opens
// the full card or the list of a row's copies; in a picker its buttons pick copies.
class SmallCardCell : public TableViewCell {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Album/SmallCardCell";
    static constexpr const char* BUY_PACK_PATH = "Views/BuyPack";
    static constexpr const char* DUPLICATE_TITLE = "DUPLICATE CARDS";

    // The grid binding.
    void LoadNew(const Card& item, int index, bool isFront, TableView* tableView, ISelectCell* controller);
    // The list binding, with the trade button.
    void Load(const Card& item, int index, bool isFront, bool isTradeCell, ISelectCell* controller);

    // Button handlers (SmallCardCellActions.cpp).
    void TapAction();
    void OnTradeButtonAction();
    void OnAuctionButtonAction();
    void OnContestButtonAction();
    void ShowStorePopUp();
    void ShowBigcard();
    void ShowFlipAnimation();
    // Shows the side isFlipped names; the flip's clip calls it halfway.
    void ChangeView();
    // Flip the picked state of the copy and bind again.
    void ToggleButton();
    void ToggleAuctionButton();
    void ToggleContestButton();

    Card Item;
    int index = 0;
    bool isFlipped = false;
    bool isInTrade = false;  // picker mode
    bool iscardSelceted = false;
    bool isInCardHunter = false;
    int moduleType = 0;  // set by the template: 0 trade, 1 auction, 2 contest

    // Parts, set by the template; each may be absent.
    engine::Ref<engine::RawImage> frontImage;
    engine::Ref<engine::RawImage> secondFrontImage;
    engine::Ref<engine::GameObject> backImage;
    engine::Ref<engine::GameObject> buyPackView;
    engine::Ref<engine::GameObject> newPanel, countPanel, lockPanel, overlayPanel, vaultPanel;
    engine::Ref<engine::GameObject> specialFrame, unlimitedFrame, frameObject;
    engine::Ref<engine::Text> countText, nameText, upperNameText, powerRankText, positionText, multiplierText,
        contestMultiplierText;
    engine::Ref<engine::GameObject> ratingBadges;  // the power rank and multiplier, shown on owned cards
    engine::Ref<engine::Image> teamLogo;
    std::shared_ptr<engine::Sprite> teamLogoPlaceholder;
    engine::Ref<engine::GameObject> selectedInTrade;
    engine::Ref<engine::GameObject> tradeButton, tradeActiveImage, tradeInactiveImage;
    engine::Ref<engine::Image> coverImage;
    std::shared_ptr<engine::Sprite> baseCoverSprite, insertCoverSprite;
    engine::Ref<engine::Text> lockIcon;  // shows the glyph of the lock's kind
    engine::Ref<engine::GameObject> videoIcon;
    engine::Ref<engine::Animator> animator;
    engine::Ref<CardFaceView> face;

protected:
    void Awake() override;

private:
    bool IsTurned() const;
    void ShowSide(bool front);
    void BindFace(bool isFront);
    void BindMarks();
    void BindTexts();
    void ShowLock(const std::string& kind);
    void ShowFrames();
    void ShowVideoAndVault();
    // The picker buttons' shared steps, for module 0 trade, 1 auction, 2 contest.
    void PickerButton(int module);
    void Toggle(int module);
    void OpenCopyList(int module);
    void OpenCopiesFromServer();

    engine::Ref<TableView> _tableView;
    bool _bound = false;  // a card has been bound
};

}  // namespace game
