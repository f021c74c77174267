/*
 * Leads the user from a picked card to a created auction, with status recording how far the choice
 * has come. Placing a card shows the minimum wheel, whose report can bring up the buy-now wheel;
 * both amounts are read from the wheels again for the confirmation and the request. Coins change
 * locally: the listing fee is held from the confirmation until the auction is created or refused
 * or the screen is destroyed, while the feature fee is spent after success. Callbacks test a Ref
 * to the screen, because replies and pop-ups can outlast it.
 */
#include "src/market/auction/AuctionCreation.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/base/FeatureRegistry.h"
#include "src/market/MarketScreens.h"
#include "src/market/auction/AuctionAPI.h"
#include "src/market/auction/AuctionCardsTableView.h"
#include "src/market/auction/AuctionCoinScroll.h"
#include "src/market/auction/AuctionCreationPopups.h"
#include "src/market/compose/CardFlight.h"
#include "src/market/compose/CentralIconRules.h"
#include "src/market/compose/ComposeRules.h"
#include "src/market/compose/OpenTradeCentralAnimationHandler.h"
#include "src/market/compose/TradeCardSource.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"

namespace game {

namespace {

constexpr float COIN_ITEM_HEIGHT = 100;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Null without a viewer; callers then stop, or count the fee as 0.
const AuctionBaseData* Fees() {
    const UserDetailsResponseModel* user = market::Viewer();
    return user ? &user->auctionBaseData : nullptr;
}

template <typename T>
T* OpenPopUp(const char* path) {
    engine::GameObject* popup = market::OpenOnTopCanvas(path);
    return popup ? popup->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

void AuctionCreation::AddCoins(int coins) {
    DataHandler* data = GameServices::Current().data();
    // The sign goes along twice, in the amount and in the spending flag: -100 is passed as -100
    // with true. Zero changes nothing, so callers can pass on a fee result without testing it.
    if (coins != 0 && data) data->AddLocalUserScore(CommonRewardType::Coins, coins, "Auction", coins < 0);
}

void AuctionCreation::Initialize(const std::optional<std::vector<Card>>& selectedCardList) {
    if (!haveCardsTableView) return;
    // Start makes the same check, so the grid is set up once whichever of the two runs first.
    if (!haveCardsTableView->HasPicker()) haveCardsTableView->Setup(this);
    if (!selectedCardList || selectedCardList->empty() || IsTutorialShowing()) return;
    const Card& card = selectedCardList->front();
    // The picker is told as well as the slot, so that the grid and the slot agree on which card is
    // taken.
    haveCardsTableView->Picker().HandOver(card);
    if (cardCell) {
        cardCell->LoadData(card, this);
        cardCell->SetCardImage();
    }
    status = AuctionStatus::PlacedCard;
    RefreshCentre();
}

void AuctionCreation::Start() {
    MosvalBase::Start();
    if (haveCardsTableView && !haveCardsTableView->HasPicker()) haveCardsTableView->Setup(this);
    if (haveCardsTableView) haveCardsTableView->gameObject().SetActive(false);  // shown with its first page
    GetAlbum();
    // The items must exist before ResetPriceScrolls, which looks up the one with index 0 on each
    // wheel.
    SetPriceScroll(basePriceList, basePriceContent.get(), baseScroll.get());
    SetPriceScroll(sellPriceList, sellPriceContent.get(), sellScroll.get());
    ResetPriceScrolls();
    // The wheels centre their first amount 0.2 s after the reset, so at 0.5 s they are hidden with
    // that amount already in place.
    engine::Invoke(*this, "HideSellScroll", HIDE_DELAY, [this] { HideSellScroll(); });
    RefreshCentre();
    AnalyticsManager::FireActivity("AuctionDetails");
    AnalyticsManager::FirePage("Auction_Create", "");
}

// Without a card source the same path runs with an empty list, and the picker starts with an empty
// album name instead of waiting for a reply.
void AuctionCreation::GetAlbum() {
    auto* source = FeatureRegistry::Current().Find<TradeCardSource>();
    auto start = [self = engine::Ref(this)](std::vector<Album> list) {
        if (!self || !self->haveCardsTableView) return;
        self->albums = compose::AlbumsNewestFirst(list);
        self->haveCardsTableView->SetAlbum(self->albums);
        self->haveCardsTableView->Picker().Start(self->albums.empty() ? "" : self->albums.front().album_name,
                                                 market::ViewerLevel());
    };
    if (!source) return start({});
    source->Albums(start);
}

void AuctionCreation::OnFirstPage(bool hasCards) {
    if (haveCardsTableView) haveCardsTableView->gameObject().SetActive(true);
    // The tutorial needs a card to point at and runs until it has been finished once, which
    // SellScrollMoved records under TUTORIAL_KEY.
    if (!hasCards || engine::Preferences::Instance().HasKey(TUTORIAL_KEY) || IsTutorialShowing()) return;
    go_Tutorial = market::OpenOnTopCanvas(TUTORIAL_PATH);
    if (!go_Tutorial) return;
    TutorialHint("Step1");
    // A card handed over earlier makes the picking step pointless: the tutorial goes straight to
    // the second hint and counts one step as done.
    if (!haveCardsTableView->Picker().SelectedCards.empty()) {
        TutorialHint("Step2");
        status = AuctionStatus::PlacedCard;
        ++mCounter;
    }
}

void AuctionCreation::TutorialHint(const char* show) {
    if (!go_Tutorial) return;
    for (const char* step : {"Step1", "Step2", "Step3"}) {
        // Compared as text, since equal literals need not share an address. The hints that don't
        // match are switched off, so one shows at a time.
        if (engine::GameObject* hint = go_Tutorial->FindChild(step)) hint->SetActive(std::string(step) == show);
    }
}

void AuctionCreation::SetPriceScroll(const std::vector<int>& list, engine::GameObject* content, AuctionCoinScroll* scroll) {
    if (!content || !coinValueCache || !scroll) return;
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::GameObject& item = engine::Instantiate(*coinValueCache, content);
        item.SetActive(true);
        // Items are stacked downwards from the top: the fourth, with i = 3, sits at -300.
        item.transform().SetAnchoredPosition({0, -COIN_ITEM_HEIGHT * static_cast<float>(i)});
        // The item's index is its place in the price list, so a position found in sellPriceList
        // can go straight to MoveToIndex.
        if (auto* value = item.GetComponent<AuctionCoinValueItem>()) value->SetData(list[i], scroll, static_cast<int>(i));
    }
}

void AuctionCreation::ResetPriceScrolls() {
    if (baseScroll) {
        baseScroll->ShiftContentToStartPosition(basePriceList, [self = engine::Ref(this)](int v) { if (self) self->BaseScrollMoved(v); }, 0);
    }
    if (sellScroll) {
        sellScroll->ShiftContentToStartPosition(sellPriceList, [self = engine::Ref(this)](int v) { if (self) self->SellScrollMoved(v); }, 0);
    }
}

// A hidden wheel leaves its hint ("<wheel>Hint") in its place.
void AuctionCreation::ShowScroll(AuctionCoinScroll* scroll, bool on) {
    if (!scroll) return;
    engine::GameObject& wheel = scroll->gameObject();
    wheel.SetActive(on);
    engine::GameObject* parent = wheel.parent();
    if (engine::GameObject* hint = parent ? parent->FindChild(wheel.name() + "Hint") : nullptr) hint->SetActive(!on);
}

void AuctionCreation::HideSellScroll() {
    // A card placed during the delay, or handed over by Initialize, needs its wheels, so they are
    // left alone.
    if (status != AuctionStatus::NotPlacedCard) return;
    ShowScroll(baseScroll.get(), false);
    ShowScroll(sellScroll.get(), false);
}

void AuctionCreation::RefreshCentre() {
    if (centralAnimationHandler) centralAnimationHandler->ShowFace(compose::AuctionComposerFace(static_cast<int>(status)));
    // Follows the card in the slot rather than status, so it has to be called after the slot's
    // data changes.
    if (createButton) createButton->SetInteractable(cardCell && cardCell->cardData.has_value());
}

void AuctionCreation::PlaceCards(int fromTile) {
    market::Play(ESoundEffect::generic_tap);
    if (!haveCardsTableView) return;
    AuctionCardPicker& picker = haveCardsTableView->Picker();
    engine::GameObject* tile = haveCardsTableView->Tile(fromTile);
    for (const Card& pick : picker.TemporaryCards) {
        if (!cardCell) break;
        // The slot holds the card from here on, before its picture arrives; the create button can
        // therefore be enabled while the card is still flying.
        cardCell->LoadData(pick, this);
        ShowScroll(baseScroll.get(), true);
        if (IsTutorialShowing()) TutorialHint("Step2");
        engine::GameObject& slot = cardCell->gameObject();
        auto* raw = tile ? tile->GetComponentInChildren<engine::RawImage>() : nullptr;
        // With no visible tile or picture to fly from, the card appears in the slot at once.
        if (!tile || !raw) {
            cardCell->SetCardImage();
            continue;
        }
        FlyCard(flightLayer.get(), *tile, slot, raw->texture(), [cell = engine::Ref(cardCell.get())] {
            if (cell) cell->SetCardImage();
        });
    }
    // Place comes after the loop, which still reads the pending cards.
    picker.Place();
    status = AuctionStatus::PlacedCard;
    RefreshCentre();
}

void AuctionCreation::RemoveCard(const Card& removeCard) {
    if (!haveCardsTableView) return;
    // Taken before the slot is emptied, because Texture returns null once the cell has no card.
    const std::shared_ptr<engine::Texture> picture = cardCell ? cardCell->Texture() : nullptr;
    const int row = haveCardsTableView->Picker().RemoveCard(removeCard);
    if (cardCell) cardCell->RemoveCard();
    engine::GameObject* tile = haveCardsTableView->Tile(row);
    if (tile && cardCell) {
        FlyCard(flightLayer.get(), cardCell->gameObject(), *tile, picture,
                [grid = engine::Ref(haveCardsTableView.get())] { if (grid) grid->Reload(); });
    }
    // The grid is reloaded now and once more when the flight lands; without a tile to fly to, this
    // is the one reload.
    haveCardsTableView->Reload();
    status = AuctionStatus::NotPlacedCard;
    RefreshCentre();
    ResetPriceScrolls();
    ShowScroll(baseScroll.get(), false);
    ShowScroll(sellScroll.get(), false);
}

void AuctionCreation::BaseScrollMoved(int selectedCoinValue) {
    if (sellScroll) {
        // Raising the minimum can leave the buy-now amount too low, so the other wheel is moved to
        // the position the rule gives. That move can report through SellScrollMoved before it
        // returns, which is why status is read for AfterMinimum afterwards.
        if (auto position = BuyNowPositionAfter(sellPriceList, selectedCoinValue, sellScroll->SelectedCoinValue())) {
            sellScroll->MoveToIndex(*position);
        }
    }
    const MinimumChoice step = AfterMinimum(status, IsTutorialShowing());
    if (!step.showSell) return;
    if (step.tutorialStep) {
        TutorialHint("Step3");
        // In a tutorial begun with an empty slot this makes 1, and the buy-now choice makes 2.
        ++mCounter;
    }
    status = step.status;
    ShowScroll(sellScroll.get(), true);
    RefreshCentre();
}

// The amount itself is not needed here: the confirmation and the request read it from the wheel.
void AuctionCreation::SellScrollMoved(int) {
    const bool tutorial = IsTutorialShowing();
    const BuyNowChoice step = AfterBuyNow(status, tutorial);
    if (!step.trigger) return;
    status = step.status;
    ++mCounter;
    if (centralAnimationHandler) centralAnimationHandler->SetToTrigger();
    RefreshCentre();
    // Two counted steps finish the tutorial: minimum then buy-now gives 2, and a start with a
    // handed-over card gives 3. The key is written here alone, so leaving earlier brings the
    // tutorial back next time.
    if (tutorial && go_Tutorial && mCounter >= 2) {
        engine::Destroy(*go_Tutorial);
        go_Tutorial = nullptr;
        engine::Preferences::Instance().SetInt(TUTORIAL_KEY, 1);
    }
}

void AuctionCreation::ShowConfirmationAlert() {
    // Without a placed card there is nothing to auction (the create button is off then).
    if (!cardCell || !cardCell->cardData || !baseScroll || !sellScroll) return;
    const int base = baseScroll->SelectedCoinValue();
    const int sell = sellScroll->SelectedCoinValue();
    // Equal prices are refused too: 500 against 500 gets the warning, 501 passes.
    if (sell <= base) return market::Inform("WARNING", "BUY NOW PRICE SHOULD BE GREATER THAN THE MINIMUM PRICE");
    const AuctionBaseData* fees = Fees();
    if (!fees) return;
    // A fee held from an earlier confirmation is already off the balance.
    if (!_listingFee.IsHeld() && GameServices::Current().UserCoins() < fees->listing_fees) return market::ShowCoinsPopUp();
    auto* popup = OpenPopUp<AuctionConfirmation>(CONFIRM_PATH);
    if (!popup) return;
    popup->SetData(base, sell, cardCell->Texture(), [self = engine::Ref(this)] { if (self) self->ShowFeatureAlert(); });
}

void AuctionCreation::ShowFeatureAlert() {
    const AuctionBaseData* fees = Fees();
    if (!fees) return;
    // The fee leaves the balance before the feature pop-up opens. If that pop-up can't open or is
    // left unanswered, the fee stays held, and OnDestroy gives it back.
    AddCoins(-_listingFee.Take(fees->listing_fees));
    auto* popup = OpenPopUp<AuctionFeature>(FEATURE_PATH);
    if (!popup) return;
    popup->SetData([self = engine::Ref(this)](bool feature) {
        if (!self) return;
        const AuctionBaseData* current = Fees();
        // The listing fee is already gone from this balance: with 250 coins, a listing fee of 100
        // and a feature fee of 200, the 150 left are too few and the coins pop-up opens instead.
        if (feature && current && GameServices::Current().UserCoins() < current->feature_fees) return market::ShowCoinsPopUp();
        self->CreateAuction(feature);
    });
}

void AuctionCreation::CreateAuction(bool isFeature) {
    // One request at a time: a second call while a reply is awaited does nothing.
    if (_sending || !cardCell || !cardCell->cardData || !baseScroll || !sellScroll) return;
    Send(isFeature, false);
}

// repeat: the auction whose reply was lost, sent again under its purchase id, which the server
// answers with the auction it made, taking its fees once.
void AuctionCreation::Send(bool isFeature, bool repeat) {
    // A repeat must not read the card and wheels again, since they may have changed since the
    // first request; it uses the text kept by Begin.
    if (!repeat) {
        const UserDetailsResponseModel* user = market::Viewer();
        CreateAuctionBody body;
        body.attributes.auctioned_cards = {*cardCell->cardData};
        body.attributes.b_price = baseScroll->SelectedCoinValue();
        body.attributes.sn_price = sellScroll->SelectedCoinValue();
        body.attributes.is_featured = isFeature;
        body.attributes.feature_auction_cost = user ? user->auctionBaseData.feature_fees : 0;
        body.attributes.nick_name = user ? user->nick_name : "";
        _purchase.Begin(ToJsonText(body));
    }
    const std::string text = repeat ? _purchase.Repeat() : _purchase.Body();
    _sending = true;
    market::StartSpinner();
    AuctionAPI(GameServices::Current().api())
        .CreateAuction(text, [self = engine::Ref(this), isFeature](bool ok, AuctionData auction, bool isTimeout) {
            // Stopped before the screen is tested, or the spinner would keep turning when the
            // screen has gone.
            market::StopSpinner();
            if (!self) return;
            // Cleared ahead of the branches, because RELOAD sends again only while nothing is
            // under way.
            self->_sending = false;
            if (ok) return self->OnCreated(isFeature, auction);
            if (isTimeout) {
                // RELOAD sends the same auction again; the fee stays held, nothing more is taken.
                return market::TimedOut([self, isFeature] {
                    if (self && !self->_sending) self->Send(isFeature, true);
                });
            }
            AddCoins(self->_listingFee.GiveBack());  // refused: the server took nothing
        });
}

void AuctionCreation::OnCreated(bool isFeature, const AuctionData& auction) {
    // Settled before the screens are dismissed, because OnDestroy gives back whatever fee is still
    // held.
    _listingFee.Settle();
    const AuctionBaseData* fees = Fees();
    const int featureFee = fees ? fees->feature_fees : 0;
    // Spent before the event is built, so the reported CoinBalance already lacks the feature fee.
    if (isFeature) AddCoins(-featureFee);
    AnalyticsManager::FireAnalyticsEvent("AuctionCreation", {{"AuctionId", auction._id},
                                                             {"CardId", auction.card.CardId()},
                                                             {"MinimumBid", std::to_string(auction.b_price)},
                                                             {"BuyPrice", std::to_string(auction.buy_now_coins)},
                                                             {"Featured", TrueFalse(auction.is_featured)},
                                                             {"FeatureAmount", std::to_string(featureFee)},
                                                             {"CoinBalance", std::to_string(GameServices::Current().UserCoins())}});
    market::DismissAllSubviews(std::string(TrueFalse(isFeature)));
}

void AuctionCreation::OnDisable() {
    // Shown again next time: the tutorial was not finished.
    if (go_Tutorial) engine::Destroy(*go_Tutorial);
    go_Tutorial = nullptr;
    MosvalBase::OnDisable();
}

void AuctionCreation::OnDestroy() {
    // Left after confirming and before the server created the auction: the fee comes back.
    AddCoins(_listingFee.GiveBack());
    MosvalBase::OnDestroy();
}

}  // namespace game
