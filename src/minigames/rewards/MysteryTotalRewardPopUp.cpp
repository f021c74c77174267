/*
 * Lists the winnings as rows and closes on the button or the back key. SetData keeps the callback
 * and fills the container through AddRow; CloseButtonAction runs that callback before the pop-up
 * is destroyed.
 */
#include "src/minigames/rewards/MysteryTotalRewardPopUp.h"

#include "src/base/TextCase.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/minigames/MiniGameHost.h"
#include "src/minigames/MiniGameRewardGlyph.h"
#include "src/minigames/rewards/RewardPopUpTexts.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

#include <utility>

namespace game {

void TotalRewardItem::SetData(CommonRewardType kind, const std::string& title, const std::string& description) {
    if (rewardIcon) rewardIcon->SetSprite(MiniGameHost::RewardSprite(kind));
    if (rewardGlyph) rewardGlyph->SetText(MiniGameRewardGlyph(kind));
    if (titleText) titleText->SetText(title);
    if (descriptionText) descriptionText->SetText(description);
}

TotalRewardItem* MysteryTotalRewardPopUp::AddRow() {
    // Gives null without a container, or when the row can't be made or lacks its component;
    // SetData then skips that row.
    engine::GameObject* row = parent ? engine::Resources::Instantiate(ROW_PATH, parent.get()) : nullptr;
    return row ? row->GetComponent<TotalRewardItem>() : nullptr;
}

void MysteryTotalRewardPopUp::SetData(const std::vector<MysteryBasket>& totalRewards, std::function<void(int)> callback) {
    buttonCallback = std::move(callback);
    for (const MysteryBasket& line : totalRewards) {
        const CommonRewardType kind = line.RewardType();
        if (kind == CommonRewardType::Pack) {
            for (const MysteryPackReward& pack : line.item_list) {
                // Takes the count and name from the pack, not from the line: a cnt of 2 with the
                // name Gold reads 2 and GOLD.
                if (TotalRewardItem* row = AddRow()) row->SetData(kind, std::to_string(pack.cnt), ToUpper(pack.pack_display_name));
            }
            continue;
        }
        TotalRewardItem* row = AddRow();
        if (!row) continue;
        if (const auto text = SummaryRowTextFor(kind, line.cnt)) row->SetData(kind, text->title, text->description);
    }
}

void MysteryTotalRewardPopUp::CloseButtonAction() {
    NavigationServices::Current().PlaySound(ESoundEffect::button_tap);
    // The copy stays valid whatever the callback does to buttonCallback.
    const auto callback = buttonCallback;
    if (callback) callback(0);
    engine::Destroy(gameObject());
}

// Bound on enable and released on disable, so a hidden pop-up doesn't answer the back key.
void MysteryTotalRewardPopUp::OnEnable() { _back = BackKey::Register(BackRow::TotalRewardPopUp, [this] { CloseButtonAction(); }); }

void MysteryTotalRewardPopUp::OnDisable() { _back.Release(); }

}  // namespace game
