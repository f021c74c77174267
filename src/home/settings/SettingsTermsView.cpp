/*
 * Fits the terms' scroll area to its text and pushes the FAQ and privacy pages as sub-screens.
 */
#include "src/home/settings/SettingsTermsView.h"

#include "src/core/GameServices.h"
#include "src/core/navigation/UIManager.h"
#include "src/home/settings/FAQTableView.h"
#include "src/home/settings/SettingsPageViews.h"

#include "engine/tasks/TaskScheduler.h"

namespace game {

namespace {

void Push(const char* path) {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (UIManager* ui = UIManager::Instance()) ui->CreateSubScreen(path, 2, true);
}

}  // namespace

void TermsOfUseView::Start() { engine::StartCoroutine(*this, FitContent()); }

engine::Task TermsOfUseView::FitContent() {
    co_await engine::NextFrame{};
    if (!textTrans || !textParentTrans) co_return;
    const engine::Vector2 size = textTrans->sizeDelta();
    // The box reports its unscaled size, so 1960 by 3000 needs a content of 980 by 1500. Without
    // this step the content would keep the template's zero height.
    textParentTrans->SetSizeDelta({size.x * TEXT_SCALE, size.y * TEXT_SCALE});
}

void TermsOfUseView::OnFAQAction() { Push(FAQTableView::TEMPLATE_PATH); }

void TermsOfUseView::OnPrivacyPolicyAction() { Push(PrivacyPolicyView::TEMPLATE_PATH); }

}  // namespace game
