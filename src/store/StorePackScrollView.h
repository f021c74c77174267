#pragma once

#include "src/core/routing/BackKey.h"
#include "src/model/PackDetail.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {

class SceneHandler;

// The pack-list pop-up: the packs that hold a sub-collection, or the contest packs.
class StorePackScrollView : public engine::Behaviour {
public:
    void SetData(std::vector<PackDetail> packs, std::string drivenFrom, SceneHandler* sceneHandler);
    // Refreshes the pack grid from the packs held.
    void UpdateGrid();
    // generic_tap, then the pop-up goes.
    void OnCloseButtonAction();

    // Set by the template; the hub sizes them.
    engine::Ref<engine::GameObject> m_FrameBG;
    engine::Ref<engine::GameObject> m_Frame;
    engine::Ref<engine::GameObject> m_FramePattern;
    engine::Ref<engine::GameObject> m_Scroll;
    engine::Ref<engine::GameObject> content;  // one row per pack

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
