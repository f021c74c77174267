/*
 * Shows newly received cards in a pop-up and opens the trade composer for its callers.
 * ShowNewCardsPopup instantiates the pop-up on the top canvas and hands it the cards, for which
 * SetData clones the template cell. The two Open functions share PushComposer and differ in how
 * they initialise the composer; false tells the caller that none could be opened.
 */
#include "src/market/trade/TMNewCards.h"

#include "src/market/MarketScreens.h"
#include "src/market/trade/TCCardCell.h"
#include "src/market/trade/TradeComposerHandOver.h"

#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace game {

void TMNewCards::SetData(std::vector<Card> cards) {
    // The loop below works on this stored copy, because TCCardCell::SetData writes to the card it
    // is given. The caller's cards stay unchanged.
    _cards = std::move(cards);
    if (!cardCellCache || !content) return;
    for (Card& card : _cards) {
        // TCCardCell shows the NEED tag for status 2, so 0 keeps it hidden. It must be set before
        // the cell is bound.
        card.card_status = 0;
        engine::GameObject& cell = engine::Instantiate(*cardCellCache, content.get());
        cell.SetActive(true);
        if (auto* view = cell.GetComponent<TCCardCell>()) view->SetData(card);
    }
}

void TMNewCards::CloseButtonAction() {
    market::Play(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
}

void ShowNewCardsPopup(const std::vector<Card>& cards) {
    engine::GameObject* canvas = market::TopCanvas();
    engine::GameObject* popup = canvas ? engine::Resources::Instantiate(TMNewCards::TEMPLATE_PATH, canvas) : nullptr;
    if (auto* view = popup ? popup->GetComponent<TMNewCards>() : nullptr) view->SetData(cards);
}

namespace {

TradeComposer* PushComposer() {
    // Checked before the push, so that a template that cannot be loaded does not put a screen on
    // the stack.
    if (!engine::Resources::Load(TradeComposer::TEMPLATE_PATH)) return nullptr;
    engine::GameObject* screen = market::PushSubScreen(TradeComposer::TEMPLATE_PATH);
    return screen ? screen->GetComponent<TradeComposer>() : nullptr;
}

}  // namespace

bool OpenComposer(const TradeResponse& trade, const BidUserDetails& partner, ETradeType tradeType) {
    TradeComposer* composer = PushComposer();
    if (composer) composer->Initialize(trade, partner, tradeType);
    return composer != nullptr;
}

bool OpenNewTradeComposer(const std::optional<BidUserDetails>& partner, ETradeType tradeType) {
    TradeComposer* composer = PushComposer();
    if (composer) composer->InitializeNew(partner, tradeType);
    return composer != nullptr;
}

}  // namespace game
