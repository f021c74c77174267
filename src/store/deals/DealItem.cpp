/*
 * Fetches the home deal, builds its tile and opens the deal's pop-up on a tap. FetchHomeDeal keeps
 * the answer in the static _homeDeal, from which Create fills a new tile through SetView, so a
 * successful fetch has to come first. TapAction then uses the price text and the deal that SetView
 * stored.
 */
#include "src/store/deals/DealItem.h"

#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/services/PopUps.h"
#include "src/net/APIHandler.h"
#include "src/store/deals/DealStock.h"
#include "src/store/deals/DealTexts.h"
#include "src/store/StoreAPI.h"

#include "engine/resources/Resources.h"

namespace game {

void DealItem::FetchHomeDeal(std::function<void(bool, const std::string&, std::int64_t)> done) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return done(false, "", 0);
    StoreAPI(api).GetDealsData([done = std::move(done)](bool ok, std::optional<DealsData> deal) {
        if (!ok || !deal) {
            // A failed or empty answer also drops the deal kept earlier, so Create returns null
            // afterwards instead of showing an old one.
            _homeDeal.reset();
            return done(false, "", 0);
        }
        _homeDeal = *deal;
        done(true, deal->_id, deal->deals_expires);
    });
}

engine::GameObject* DealItem::Create(engine::GameObject& parent) {
    if (!_homeDeal) return nullptr;
    engine::GameObject* tile = engine::Resources::Instantiate(TEMPLATE_PATH, &parent);
    DealItem* item = tile ? tile->GetComponent<DealItem>() : nullptr;
    if (item) item->SetView(*_homeDeal);
    return tile;
}

void DealItem::SetView(const DealsData& item) {
    _item = item;
    dealPriceText = DealTexts::TilePrice(item.price);
    // The icon stays off until its picture has loaded, so a failed load leaves it hidden.
    if (icon) icon->SetEnabled(false);
    // The load may end after the tile is gone; the Ref lets the callback notice that before it
    // touches the icon.
    const engine::Ref<DealItem> self(this);
    if (!item.bnrImg.empty() && picture) {
        picture->Load(item.bnrImg, true, [self](bool, bool success) {
            if (self && success && self->icon) self->icon->SetEnabled(true);
        });
    }
    // The pop-up's picture is fetched ahead, into the same cache.
    if (!item.popUpImg.empty() && popUpPicture) popUpPicture->Load(item.popUpImg, true);
}

void DealItem::TapAction() {
    if (!GameServices::Current().OnboardingFinished()) return;
    NavigationServices::Current().PlaySound(ESoundEffect::generic_tap);
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    AlertModel model;
    model.description = dealPriceText;
    model.alertType = AlertType::Confirmation;
    model.buttonTitles = {"CANCEL", "BUY"};
    model.path = DealStock::DEAL_ALERT_PATH;
    model.imagePath = _item.popUpImg;
    // The id is copied into the callback, so the answer to the pop-up does not depend on the tile
    // still existing.
    model.buttonTapped = [id = _item._id](bool buy) {
        if (buy) DealStock::Check(id);
    };
    alerts->CreateAlert(std::move(model), false);
}

}  // namespace game
