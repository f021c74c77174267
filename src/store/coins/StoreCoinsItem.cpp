/*
 * Fills a coin bundle's cell and answers its BUY button. SetData keeps a copy of the bundle and
 * writes the texts and badges; a tap then runs BuyButtonAction and ServerCheckSuccess, which
 * builds the confirmation from that copy. SetData therefore has to run before a tap can show the
 * right bundle.
 */
#include "src/store/coins/StoreCoinsItem.h"

#include "src/base/TextCase.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertModel.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/services/PopUps.h"
#include "src/store/StoreAlertPath.h"
#include "src/store/coins/CoinBundleTexts.h"
#include "src/ui/ShownObject.h"

#include "engine/ui/Button.h"

namespace game {

namespace {

}  // namespace

// Subscribes to this cell's own button, found by path; a template without "Views/BuyButton" or its
// Button component simply gets no tap handler.
void StoreCoinsItem::Awake() {
    TableViewCell::Awake();
    engine::GameObject* child = gameObject().FindChild("Views/BuyButton");
    if (auto* button = child ? child->GetComponent<engine::Button>() : nullptr)
        _tap.value = button->onClick.Subscribe([this] { BuyButtonAction(); });
}

void StoreCoinsItem::SetData(const CoinsBundle& coinsData, const std::string& drivenFrom, SceneHandler* handler) {
    _sceneHandler = handler;
    _drivenFrom = drivenFrom;
    _coinData = coinsData;
    if (packName) packName->SetText(ToUpper(coinsData.bundle_name));
    if (coinsValue) coinsValue->SetText(std::to_string(coinsData.no_of_coins));
    if (priceText) priceText->SetText(CoinBundleTexts::Price(coinsData.price));
    // Both states of the badge and of the multiplier's holder are set on each call, so a cell
    // filled again keeps nothing from its previous bundle.
    if (vipBonusImage) {
        const bool hasVip = coinsData.no_of_vip_hours > 0;
        vipBonusImage->SetActive(hasVip);
        if (vipText) vipText->SetText(CoinBundleTexts::VipText(coinsData.no_of_vip_hours, coinsData.reward_multiplier));
        const bool bonus = coinsData.reward_multiplier > 1;
        if (vipMultiplierText) {
            vipMultiplierText->SetText(CoinBundleTexts::MultiplierText(coinsData.reward_multiplier));
            if (engine::GameObject* parent = vipMultiplierText->gameObject().parent()) parent->SetActive(bonus);
        }
    }
    // A running offer wins over the one-time badge: with on_offer and one_time_per_user both 1,
    // only the offer panel shows.
    if (coinsData.on_offer == 1) {
        SetShown(offerPanel, true);
        if (offerTag) offerTag->SetText(CoinBundleTexts::OfferTag(coinsData.disc_pct));
        SetShown(oneTimeofferPanel, false);
    } else {
        SetShown(offerPanel, false);
        SetShown(oneTimeofferPanel, coinsData.one_time_per_user == 1);
    }
    SetShown(highlight, coinsData.isHighlight);
}

void StoreCoinsItem::BuyButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    ServerCheckSuccess();
}

void StoreCoinsItem::ServerCheckSuccess() {
    // The balance is noted before the check for alerts, so it is updated even when no confirmation
    // can be shown.
    scoreCoins = GameServices::Current().UserCoins();
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    AlertModel model;
    model.title = "BUY COINS";
    model.description = CoinBundleTexts::Confirmation(_coinData);
    model.buttonTitles = {"CANCEL", "BUY"};
    model.alertType = AlertType::Confirmation;
    model.path = STORE_ALERT_PATH;
    alerts->CreateAlert(std::move(model), true);
}

}  // namespace game
