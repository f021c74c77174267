#pragma once

#include "src/model/ComboDetail.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The covers pop-up: sleeve and hard-cover offers.
class StoreComboScrollView : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Views/StoreComboPopUPPanel";

    void SetData(std::vector<ComboDetail> combos, std::string drivenFrom, std::function<void()> callback);
    // Refreshes the covers grid from the offers held: one cell a bundle.
    void UpdateGrid();
    // Turns every flipped cell back to its front.
    void FlipBackAll();
    // generic_tap, the close callback when set, then the pop-up goes.
    void OnCloseButtonAction();

    // Set by the template; the hub sizes them.
    engine::Ref<engine::GameObject> m_FrameBG;
    engine::Ref<engine::GameObject> m_Frame;
    engine::Ref<engine::GameObject> m_FramePattern;
    engine::Ref<engine::GameObject> m_Scroll;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Text> emptyText;  // "Card Hunter Packs\nare not available"

    std::vector<ComboDetail> combos;
    std::string drivenFrom;
    std::function<void()> closeCallback;
};

// Registers the covers pop-up's template.
void RegisterStoreComboTemplate();

}  // namespace game
