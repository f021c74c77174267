/*
 * Puts the VIP item first in the banner row, and adds no second while one exists.
 */
#include "src/store/vip/ADSBannersView.h"

#include "src/store/vip/VIPManager.h"

namespace game {

void ADSBannersView::EnableVIPItem() {
    const bool vip = VIPManager::IsUserVIPEnabled();
    if (!vip || vipItem || !content) return;
    vipItem = engine::Resources::Instantiate(VIP_ITEM_PATH, content.get());
    if (vipItem) vipItem->SetAsFirstSibling();
}

}  // namespace game
