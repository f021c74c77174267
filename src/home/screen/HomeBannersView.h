#pragma once

#include "src/model/BannerDetailsModel.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {

class AdsInfinitePageScroll;

// The home screen's strip of promotion banners: pages laid out 1,536 apart in the server's
// order, after the VIP item while the user is VIP, paging by themselves.
class HomeBannersView : public engine::Behaviour {
public:
    static constexpr const char* VIP_ITEM_PATH = StoreTemplates::VIP_ITEM;
    static constexpr float PAGE_PITCH = HomeTemplates::BANNER_PAGE_WIDTH;

    void OnEnableBannerScroll();
    // Puts the VIP item in front while the user is VIP.
    void EnableVIPItem();
    void LoadItems(const std::vector<BannerDetailsModel>& list);

    // Set by the template.
    engine::Ref<engine::GameObject> content;
    engine::Ref<AdsInfinitePageScroll> pageScroll;
    engine::Ref<engine::GameObject> dots;  // one dot per banner
    std::string item;                      // the page template's path, once the banners came
    bool isVipEnabled = false;
    engine::Ref<engine::GameObject> vipItem;
};

}  // namespace game
