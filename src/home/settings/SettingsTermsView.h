#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

// The terms of service, with the FAQ and privacy-policy pages opened in the browser.
class TermsOfUseView : public engine::Behaviour {
public:
    // Each opens its page (a setting) in the browser; only http and https addresses open.
    void OnFAQAction();
    void OnPrivacyPolicyAction();

    std::string faqUrl;  // from the settings when the template leaves them empty
    std::string privacyPolicyUrl;

protected:
    void Awake() override;
};

}  // namespace game
