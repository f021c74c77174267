#include "src/market/compose/OpenTradeCentralAnimationHandler.h"

#include "src/market/compose/CardsTableView.h"
#include "src/market/compose/TradeCreateViewController.h"

namespace game {

void OpenTradeCentralAnimationHandler::SetToTrigger() { SetCentralIcons(); }

void OpenTradeCentralAnimationHandler::ResetIcons() {
    for (auto* icon : {&zarvoIcon, &leftArrowIcon, &rightArrowIcon, &checkMarkIcon}) {
        if (*icon) (*icon)->SetActive(false);
    }
}

void OpenTradeCentralAnimationHandler::SetCentralIcons() {
    ResetIcons();
    TradeCreateViewController* owner = tradeViewCntrll.get();
    if (!owner || !owner->haveCardsTableView || !owner->needCardsTableView || !owner->haveCardsTableView->HasPicker() ||
        !owner->needCardsTableView->HasPicker()) {
        return;
    }
    const TradePicker& give = owner->haveCardsTableView->Picker();
    const TradePicker& want = owner->needCardsTableView->Picker();
    const compose::CentreFace face = compose::TradeComposerFace(
        owner->isLeftPanelSelected, offerTrade.has_value(), static_cast<int>(give.SelectedCards.size()),
        static_cast<int>(give.TemporaryCards.size()), static_cast<int>(want.TemporaryCards.size()));
    ShowFace(face);
}

void OpenTradeCentralAnimationHandler::ShowFace(const compose::CentreFace& face) {
    ResetIcons();
    engine::Ref<engine::GameObject>* icon = &zarvoIcon;
    if (face.icon == compose::CentreIcon::LeftArrow) icon = &leftArrowIcon;
    if (face.icon == compose::CentreIcon::RightArrow) icon = &rightArrowIcon;
    if (face.icon == compose::CentreIcon::CheckMark) icon = &checkMarkIcon;
    if (*icon) (*icon)->SetActive(true);
    if (!glowImage) return;
    glowImage->gameObject().SetActive(face.glow != compose::CentreGlow::Hidden);
    glowImage->SetColor(face.glow == compose::CentreGlow::Green ? greenColor : blueColor);
}

}  // namespace game
