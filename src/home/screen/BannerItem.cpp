/*
 * Shows one banner and turns a tap on it into navigation. SetView keeps a copy of the model,
 * because TapAction needs its link later. The link key is translated to a deep-link type and sent
 * to the deep-link manager, while a key without a type opens the spin wheel on the home view.
 */
#include "src/home/screen/BannerItem.h"

#include "src/base/TextCase.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/routing/DeepLinkManager.h"
#include "src/core/routing/Others.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/home/daily/DailyBonus.h"
#include "src/home/screen/HomeView.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/ui/RawImage.h"

#include <map>

namespace game {

std::optional<std::string> BannerItem::DeepLinkType(const std::string& link_to) {
    static const std::map<std::string, std::string, std::less<>> types = {
        {"pack", "store_packs"},     {"coin", "store_coins"}, {"box", "store_boxes"},
        {"pack_wars", "packBattle"}, {"trade", "trade_All"},
    };
    if (link_to == "spin_wheel") return std::nullopt;
    const auto it = types.find(link_to);
    // A key missing from the table is taken as a deep-link type already: "coin" becomes
    // "store_coins", but "abc" stays "abc".
    return it == types.end() ? link_to : it->second;
}

void BannerItem::SetView(const BannerDetailsModel& item) {
    _item = item;
    // An empty text leaves the template's label as it is.
    if (bannerText && !_item.banner_text.empty()) bannerText->SetText(ToUpper(_item.banner_text));
    if (!banner_icon) return;
    // The picture stays clear until it has loaded; the page's own label shows meanwhile.
    engine::Ref<engine::RawImage> picture = banner_icon->gameObject().GetComponent<engine::RawImage>();
    if (picture) picture->SetColor(engine::Color::Clear());
    // Without an address the picture stays clear, so the label remains readable for good.
    if (_item.abs_image_url.empty()) return;
    banner_icon->Load(_item.abs_image_url, true, [picture](bool, bool) {
        if (picture) picture->SetColor(engine::Color::White());
    });
}

void BannerItem::TapAction() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // The tap is dropped before the sound and the analytics event, so taps during the tour are not
    // counted.
    if (!user || user->on_boarding_v2 == 0) return;
    GameServices::Current().PlaySound(ESoundEffect::deal_banner_tap);
    AnalyticsManager::FireAnalyticsEvent("HomeClicks", {{"TapOn", "Banner Ad"}});
    if (StoreVisits* store = Offered<StoreVisits>()) store->SetStoreDriven("BannerAd");
    SetDeepLinkData(_item.link_to);
}

void BannerItem::SetDeepLinkData(const std::string& link) {
    const auto type = DeepLinkType(link);
    if (type) {
        Others payload;
        payload.t = *type;
        DeepLinkManager::Current().SwitchScreen(payload);
        return;
    }
    SceneController* scenes = NavigationServices::Current().sceneController();
    // The wheel belongs to the home view, so nothing happens in another scene.
    if (!scenes || scenes->CurrentScene != SceneType::HomeScene) return;
    if (HomeView* home = DailyBonus::GetHomeViewRef()) home->LoadSpinWheel();
}

}  // namespace game
