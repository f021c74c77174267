/*
 * Builds one row per FAQ item when the view starts, and opens the web FAQ as a sub-screen on a
 * tap.
 */
#include "src/home/settings/FAQTableView.h"

#include "src/core/GameServices.h"
#include "src/core/navigation/UIManager.h"
#include "src/home/settings/SettingsPageViews.h"

#include "engine/resources/Resources.h"

namespace game {

void FAQTableView::Start() {
    if (!content) return;
    for (const FAQDataModel& item : items) {
        engine::GameObject* row = engine::Resources::Instantiate(FAQcellObjectCache, &content->gameObject());
        FAQCellItem* cell = row ? row->GetComponent<FAQCellItem>() : nullptr;
        // An item whose row or cell can't be made is passed over, so cells may be shorter than
        // items.
        if (!cell) continue;
        cell->Load(item);
        cells.emplace_back(cell);
    }
}

void FAQTableView::OnFAQPageAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (UIManager* ui = UIManager::Instance()) ui->CreateSubScreen(FAQWebView::TEMPLATE_PATH, 2, true);
}

}  // namespace game
