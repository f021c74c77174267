/*
 * Shows one of four icons, with an optional coloured glow, to reflect the state of the trade
 * composer. SetCentralIcons reads the counts from the owner's two pickers, asks TradeComposerFace
 * for a face and passes it to ShowFace, which can also be called directly with a ready face.
 */
#include "src/market/compose/OpenTradeCentralAnimationHandler.h"

#include "src/market/compose/CardsTableView.h"
#include "src/market/compose/TradeCreateViewController.h"
#include "src/ui/Theme.h"

#include "engine/ui/Text.h"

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
    // Until both views have a picker there are no counts to judge by, so all icons stay off and
    // the glow keeps its last state.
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
    // The zarvo icon is the fallback for any face that names none of the other three.
    engine::Ref<engine::GameObject>* icon = &zarvoIcon;
    if (face.icon == compose::CentreIcon::LeftArrow) icon = &leftArrowIcon;
    if (face.icon == compose::CentreIcon::RightArrow) icon = &rightArrowIcon;
    if (face.icon == compose::CentreIcon::CheckMark) icon = &checkMarkIcon;
    // The glyph colour below depends on this, so it is worked out before the glow image itself is
    // touched.
    const bool glows = glowImage && face.glow != compose::CentreGlow::Hidden;
    const engine::Color glow = face.glow == compose::CentreGlow::Green ? greenColor : blueColor;
    if (*icon) {
        (*icon)->SetActive(true);
        // The glyph reads on the glow, or on the screen behind when the glow is off.
        if (auto* glyph = (*icon)->GetComponent<engine::Text>()) glyph->SetColor(Theme::ReadableOn(glows ? glow : Theme::Background));
    }
    if (!glowImage) return;
    glowImage->gameObject().SetActive(glows);
    glowImage->SetColor(glow);
}

}  // namespace game
