#pragma once

#include "src/model/DealRecords.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

// The home screen's deal tile: the deal's picture; a tap opens its pop-up with BUY.
class DealItem : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Home/DealItem";

    // The home deal from the server, kept for the tile: whether it came, its id and expiry.
    static void FetchHomeDeal(std::function<void(bool ok, const std::string& dealId, std::int64_t dealsExpires)> done);
    // The tile of the kept deal under parent; null without one.
    static engine::GameObject* Create(engine::GameObject& parent);

    void SetView(const DealsData& item);
    void TapAction();

    // Set by the template.
    engine::Ref<engine::RawImage> icon;
    engine::Ref<RemoteImageBehaviour> picture;
    engine::Ref<RemoteImageBehaviour> popUpPicture;

    DealsData _item;
    std::string dealPriceText;

private:
    static inline std::optional<DealsData> _homeDeal;
};

}  // namespace game
