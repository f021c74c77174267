/*
 * Handles the taps of the create tab: each create action passes the shared MayCreate guards and
 * then opens its own next screen. An open trade goes straight to the composer without a partner, a
 * direct trade first opens the friend selection, and a trade match starts with empty card details.
 * Help skips the guards, so guests can read it too.
 */
#include "src/market/create/CreateTradeTabView.h"

#include "src/market/MarketScreens.h"
#include "src/market/create/FriendSelectionViewContoller.h"
#include "src/market/create/TradematchHelpInfo.h"
#include "src/market/trade/TradeComposerHandOver.h"
#include "src/market/trade/TradeMatchView.h"
#include "src/market/trade/TradeViewController.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/GameObject.h"

#include <memory>

namespace game {

// The tap sound comes before the guards, so a refused tap is heard as well. The first failing
// guard shows its message and ends the check, so a guest is asked to register and never sees the
// no-cards message. A missing user counts as having no cards.
bool CreateTradeTabView::MayCreate() const {
    const UserDetailsResponseModel* user = market::Viewer();
    market::Play(ESoundEffect::generic_tap);
    if (!market::IsRegisteredUser()) {
        market::AskToRegister();
        return false;
    }
    const auto* scene = gameObject().GetComponentInParent<TradeViewController>();
    if (scene && scene->subData == "Auction") {
        market::Inform("INFORMATION", "YOU HAVE SELECTED AUCTION FROM CARD");
        return false;
    }
    if (!user || user->score.cards <= 0) {
        market::Inform("INFORMATION", "NO CARDS ARE AVAILABLE TO CREATE TRADE");
        return false;
    }
    return true;
}

void CreateTradeTabView::OnOpenTradeCreate() {
    if (MayCreate()) OpenNewTradeComposer(std::nullopt, ETradeType::open);
}

void CreateTradeTabView::OnDirectTradeCreate() {
    if (MayCreate()) market::PushSubScreen(FriendSelectionViewContoller::TEMPLATE_PATH);
}

void CreateTradeTabView::OnTradeMatchCreate() {
    if (MayCreate()) OpenTradeMatch(TradeMatchScreen::CardIWant, std::make_shared<TradeMatchCardsDetail>(), std::nullopt, "");
}

void CreateTradeTabView::OnClickInfo(int id) {
    market::Play(ESoundEffect::generic_tap);
    if (mTradematchHelpInfoInstance) mTradematchHelpInfoInstance->SetData(id);
}

}  // namespace game
