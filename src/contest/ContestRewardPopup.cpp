/*
 * Fills a contest's reward pop-up and closes it. SetData replaces the rows of an earlier call with
 * fresh ones, and while the component is enabled the back key leads to CloseButtonAction.
 */
#include "src/contest/ContestRewardPopup.h"

#include "src/base/TextCase.h"
#include "src/contest/rewards/ContestRewardItem.h"
#include "src/core/GameServices.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace game {

void ContestRewardPopup::SetData(const std::vector<CReward>& tiers, const std::string& contestName) {
    if (titleText) titleText->SetText(ToUpper(contestName));
    for (const auto& row : _rows)
        if (row) engine::Destroy(row->gameObject());
    _rows.clear();
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        engine::GameObject* go = container ? engine::Resources::Instantiate(ContestRewardItem::TEMPLATE_PATH, container.get()) : nullptr;
        auto* row = go ? go->GetComponent<ContestRewardItem>() : nullptr;
        // A tier whose row cannot be made is skipped, yet i still counts it: if the second of
        // three tiers fails, the remaining rows carry 0 and 2.
        if (!row) continue;
        row->SetData(tiers[i].rewards, tiers[i].rank_from, tiers[i].rank_to, static_cast<int>(i));
        _rows.emplace_back(row);
    }
}

void ContestRewardPopup::CloseButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::Destroy(gameObject());
}

void ContestRewardPopup::OnEnable() { _back = BackKey::Register(BackRow::ContestRewardPopUp, [this] { CloseButtonAction(); }); }

void ContestRewardPopup::OnDisable() { _back.Release(); }

}  // namespace game
