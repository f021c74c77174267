#pragma once

#include "src/store/vip/VIPManager.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"

namespace game {

// The home screen's promotion banners; while VIP runs, the VIP item heads them.
class ADSBannersView : public engine::Behaviour {
public:
    static constexpr const char* VIP_ITEM_PATH = StoreTemplates::VIP_ITEM;

    void EnableVIPItem();

    engine::Ref<engine::GameObject> content;  // the banner row; set by the template
    engine::Ref<engine::GameObject> vipItem;  // the VIP item shown, while there is one
};

}  // namespace game
