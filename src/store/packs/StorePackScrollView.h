#pragma once

#include "src/core/routing/BackKey.h"
#include "src/model/PackDetail.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

class GridStorePack;
class SceneHandler;

// A list of packs: a brand's packs in the store, or the pack pop-up (the packs that hold a
// sub-collection, or the contest packs).
class StorePackScrollView : public engine::Behaviour {
public:
    static constexpr const char* NO_DATA_TEXT = "Packs\nare not available";

    void SetData(std::vector<PackDetail> packs, std::string drivenFrom, SceneHandler* sceneHandler);
    // Refreshes the pack grid from the packs held.
    void UpdateGrid();
    // generic_tap, then the panel goes.
    void OnCloseButtonAction();

    // Set by the template; the hub sizes the four rectangles of the pop-up.
    engine::Ref<engine::GameObject> m_FrameBG;
    engine::Ref<engine::GameObject> m_Frame;
    engine::Ref<engine::GameObject> m_FramePattern;
    engine::Ref<engine::GameObject> m_Scroll;
    engine::Ref<engine::GameObject> m_CloseButton;
    engine::Ref<engine::Text> wipText;
    engine::Ref<GridStorePack> grid;
    engine::Ref<engine::GameObject> panelRoot;  // what closing destroys; this object when unset

    std::vector<PackDetail> packs;
    std::string drivenFrom;
    engine::Ref<SceneHandler> sceneHandler;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
