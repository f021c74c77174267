#pragma once

#include "src/model/Card.h"
#include "src/ui/ISelectCell.h"
#include "src/ui/TableViewCell.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

class CardFaceView;
class ConsolidatedCardsView;

// One copy of the duplicate-copy list: its face or back, marks, and in picker mode the
// button that picks it.
class ConsolidatedCardCell : public TableViewCell {
public:
    void Load(ConsolidatedCardsView* view, const Card& item, bool isFront, bool isTrade, ISelectCell* controller,
              int index, const Card* parentCard, int moduleType);
    void TapAction();
    void OnTradeButtonAction();
    void ShowFlipAnimation();
    void ChangeView();

    Card Item;
    engine::Ref<ConsolidatedCardsView> parentView;
    int index = 0;
    bool isInTrade = false;
    int _ModuleType = 0;
    bool isFlipped = false;

    // Parts, set by the template.
    engine::Ref<CardFaceView> face;
    engine::Ref<engine::GameObject> frontImage, backImage, shine;
    engine::Ref<engine::Animator> shineAnimator;
    engine::Ref<engine::GameObject> specialFrame, unlimitedFrame;
    engine::Ref<engine::Text> nameText, powerRankText, positionText, multiplierText;
    engine::Ref<engine::Image> teamLogo;
    engine::Ref<engine::GameObject> lockImage;
    engine::Ref<engine::Text> lockIcon;
    engine::Ref<engine::GameObject> newImage;
    engine::Ref<engine::GameObject> tradeButton, tradeActiveImage, tradeInactiveImage;
    engine::Ref<engine::GameObject> videoIcon, vaultPanel;
    engine::Ref<engine::Animator> animator;

private:
    // The picker tile's row, whose sameCards hold the picks; null outside picker mode.
    Card* PickerRow() const;
    void Reload();
    void Toggle();
    bool IsTurned() const;
};

}  // namespace game
