#include "src/home/settings/SettingsTermsView.h"

#include "src/base/AppConfig.h"
#include "src/core/GameServices.h"

#include "engine/device/UrlOpener.h"

namespace game {

void TermsOfUseView::Awake() {
    const AppConfig* config = AppConfig::Instance();
    if (!config) return;
    if (faqUrl.empty()) faqUrl = config->faqUrl;
    if (privacyPolicyUrl.empty()) privacyPolicyUrl = config->privacyPolicyUrl;
}

void TermsOfUseView::OnFAQAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (!faqUrl.empty()) engine::UrlOpener::Instance().OpenURL(faqUrl);
}

void TermsOfUseView::OnPrivacyPolicyAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (!privacyPolicyUrl.empty()) engine::UrlOpener::Instance().OpenURL(privacyPolicyUrl);
}

}  // namespace game
