#pragma once

#include "engine/core/Component.h"

namespace game {

// The terms of service, from which the FAQ list and the privacy policy open in the app.
class TermsOfUseView : public engine::Behaviour {
public:
    // Each pushes its sub-screen.
    void OnFAQAction();
    void OnPrivacyPolicyAction();
};

}  // namespace game
