/*
 * Fetches the banners and lays them out as pages beside an optional VIP page. OnEnableBannerScroll
 * creates the VIP page first, since LoadItems counts it and shifts the banners for it. The reply
 * is passed through the main-thread queue before it touches the interface.
 */
#include "src/home/screen/HomeBannersView.h"
#include "src/core/seams/VipStatus.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/UIManager.h"
#include "src/home/screen/AdsInfinitePageScroll.h"
#include "src/home/screen/BannerItem.h"
#include "src/net/APIHandler.h"
#include "src/core/HubAPI.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"

namespace game {

void HomeBannersView::OnEnableBannerScroll() {
    EnableVIPItem();
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    HubAPI(api).GetBannersData("ads", [self = engine::Ref<HomeBannersView>(this)](bool ok, std::vector<BannerDetailsModel> list) {
        MainThreadQueue::Enqueue([self, ok, list = std::move(list)] {
            if (!self || !ok) return;
            // LoadItems instantiates from this path, so it has to be set first.
            self->item = BannerItem::TEMPLATE_PATH;
            self->LoadItems(list);
        });
    });
}

void HomeBannersView::EnableVIPItem() {
    isVipEnabled = VipStatus::IsVip();
    // An existing VIP item is kept, so enabling the strip again adds no second one.
    if (!isVipEnabled || vipItem || !content) return;
    vipItem = engine::Resources::Instantiate(VIP_ITEM_PATH, content.get());
    if (vipItem) vipItem->SetAsFirstSibling();
}

void HomeBannersView::LoadItems(const std::vector<BannerDetailsModel>& list) {
    UIManager* ui = UIManager::Instance();
    // The reply can come after the user has left the home screen; it is then dropped.
    if (!ui || ui->GetCurrentScreenID() != ScreenId::Home || list.empty() || !content) return;
    // The VIP page comes first when there is one; without its template no gap is left for it.
    const bool vipPage = isVipEnabled && vipItem;
    if (pageScroll) {
        pageScroll->totalCount = static_cast<int>(list.size()) + (vipPage ? 1 : 0);
        pageScroll->EnableAutoScroll();
    }
    // With a VIP page and two banners, the banners stand at 1536 and 3072 and the total is 3.
    float x = vipPage ? PAGE_PITCH : 0;
    for (const BannerDetailsModel& banner : list) {
        engine::GameObject* page = engine::Resources::Instantiate(item, content.get());
        if (!page) return;
        page->transform().SetLocalPosition({x, 0, 0});
        if (auto* view = page->GetComponent<BannerItem>()) view->SetView(banner);
        x += PAGE_PITCH;
    }
    if (!dots || !pageScroll) return;
    // Stops at the smaller of page count and dot count, so surplus pages simply have no dot.
    for (int i = 0; i < pageScroll->totalCount && i < dots->childCount(); ++i) {
        dots->GetChild(i).SetActive(true);
        if (auto* dot = dots->GetChild(i).GetComponent<engine::Image>()) pageScroll->pageDots.emplace_back(dot);
    }
    // Comes after the dots are collected, because it colours only those already in pageDots.
    pageScroll->Animate(0);
}

}  // namespace game
