/*
 * Takes a promo code, keeps it in upper case and sends it to the server, one request at a time.
 * Update runs the placeholder and the error line from the field's focus, while OnValueChange
 * rewrites what is typed. OnRedeemAction sets _sending and starts the spinner; the answer comes
 * back through OnRedeemed, which either frees the form for another try or shows the message and
 * removes the overlay.
 */
#include "src/home/settings/PromoCodeView.h"

#include "src/base/TextCase.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/home/HomeAPI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

void PromoCodeView::Awake() {
    // Update blanks the placeholder, so the template's wording is kept here to be put back later.
    if (promoplaceHolderText) _placeholder = promoplaceHolderText->text();
    if (errorMessageText) errorMessageText->gameObject().SetActive(false);
}

void PromoCodeView::OnEnable() {
    if (promoCodeField)
        _changed = promoCodeField->onValueChanged.Subscribe([this](const std::string& text) { OnValueChange(text); });
}

void PromoCodeView::OnDisable() { _changed.Release(); }

void PromoCodeView::Update() {
    if (!promoCodeField || !promoplaceHolderText) return;
    if (promoCodeField->isFocused()) {
        promoplaceHolderText->SetText("");
        // Entering the field is what clears the empty-code error.
        if (errorMessageText) errorMessageText->gameObject().SetActive(false);
    } else if (promoCodeField->text().empty()) {
        promoplaceHolderText->SetText(_placeholder);
    }
}

void PromoCodeView::OnValueChange(const std::string& text) {
    const std::string upper = ToUpper(text);
    // Writing back without a notification keeps this handler from being set off by its own change.
    if (upper != text && promoCodeField) promoCodeField->SetTextWithoutNotify(upper);
}

void PromoCodeView::OnRedeemAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (_sending || !promoCodeField) return;
    if (promoCodeField->text().empty()) {
        if (errorMessageText) {
            errorMessageText->SetText(EMPTY_CODE);
            errorMessageText->gameObject().SetActive(true);
        }
        return;
    }
    APIHandler* api = GameServices::Current().api();
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (!api) return;
    // Set only after the field, the code and the client have been checked; set earlier, a plain
    // return would leave it on and block later taps.
    _sending = true;
    Spinner::Current().Start(gameObject());
    HomeAPI(api).ClaimPromoCodeRewards(true, promoCodeField->text(), user ? user->nick_name : "",
                               [self = engine::Ref(this)](bool ok, const std::string& message) {
                                   // The overlay can be cancelled while the request runs, so the
                                   // spinner is stopped whether or not the view still exists.
                                   Spinner::Current().Stop();
                                   if (self) self->OnRedeemed(ok, message);
                               });
}

// A refused code keeps the overlay for another try; the request showed the server's message.
void PromoCodeView::OnRedeemed(bool ok, const std::string& message) {
    _sending = false;
    if (!ok) return;
    if (AlertViewController* alerts = PopUps::Current().Alerts())
        alerts->CreateAlert("INFORMATION", message, AlertType::Information, {"OK"}, nullptr);
    engine::Destroy(gameObject());
}

void PromoCodeView::OnCancelAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
}

}  // namespace game
