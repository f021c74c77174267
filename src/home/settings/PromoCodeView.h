#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

// The promo-code overlay: the code, always in upper case, is redeemed on the server.
class PromoCodeView : public engine::Behaviour {
public:
    static constexpr const char* EMPTY_CODE = "Please enter a promo code to redeem";

    void OnValueChange(const std::string& text);
    void OnRedeemAction();
    void OnCancelAction();

    engine::Ref<engine::InputField> promoCodeField;  // set by the template
    engine::Ref<engine::Text> promoplaceHolderText;
    engine::Ref<engine::Text> errorMessageText;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnRedeemed(bool ok, const std::string& message);

    std::string _placeholder;
    bool _sending = false;
    engine::Subscription _changed;
};

}  // namespace game
