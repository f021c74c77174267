#include "src/home/settings/SettingsTermsView.h"

#include "src/core/GameServices.h"
#include "src/core/navigation/UIManager.h"
#include "src/home/settings/FAQTableView.h"
#include "src/home/settings/SettingsPageViews.h"

namespace game {

namespace {

void Push(const char* path) {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (UIManager* ui = UIManager::Instance()) ui->CreateSubScreen(path, 2, true);
}

}  // namespace

void TermsOfUseView::OnFAQAction() { Push(FAQTableView::TEMPLATE_PATH); }

void TermsOfUseView::OnPrivacyPolicyAction() { Push(PrivacyPolicyView::TEMPLATE_PATH); }

}  // namespace game
