#pragma once

#include "src/model/BannerDetailsModel.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace game {

// One page of the home banners: its picture, and a tap that follows its link.
class BannerItem : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Home/BannerItem";

    // The deep-link type a banner's link key routes to; none for "spin_wheel", which opens
    // the home spin wheel instead.
    static std::optional<std::string> DeepLinkType(const std::string& link_to);

    void SetView(const BannerDetailsModel& item);
    // Only after the onboarding tour.
    void TapAction();
    void SetDeepLinkData(const std::string& link);

    BannerDetailsModel _item;
    engine::Ref<RemoteImageBehaviour> banner_icon;  // set by the template
    engine::Ref<engine::Text> bannerText;           // the banner's own words until its picture shows
};

}  // namespace game
