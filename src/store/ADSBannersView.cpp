/*
 * Adds one VIP item as the first child of the banner content for a user with VIP on, at most once.
 */
#include "src/store/ADSBannersView.h"

namespace game {

void ADSBannersView::EnableVIPItem() {
    GameManager* hub = GameManager::GetInstance();
    const bool vip = hub && hub->vipManager && hub->vipManager->isUserVIPEnabled;
    if (!vip || vipItem || !content) return;
    vipItem = engine::Resources::Instantiate(VIP_ITEM_PATH, content.get());
    if (vipItem) vipItem->SetAsFirstSibling();
}

}  // namespace game
