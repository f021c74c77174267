#pragma once

#include "src/model/Modules.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One tile of the home modules: locked with the level it needs, newly unlocked (scrolls into
// view, tells the server, plays its unlock animation once per device) or open to play.
class HomeModuleCell : public engine::Behaviour {
public:
    static constexpr float POP_IN_SECONDS = 0.3f;
    static constexpr float SCROLL_SECONDS = 3;

    // Fills the tile; with canLoadCell it pops in after delay × index seconds.
    void Load(const Modules& module, int cellIndex, float spacing, engine::GameObject* parent, bool canLoad);
    // Tap on an unlocked tile: opens the module's scene once the tour is over.
    void OnSelectCell();
    // Tap on a locked tile: tells the level it needs.
    void OnLockedButtonAction();
    // End of the unlock animation: the device remembers it.
    void OnAnimationCompleted();

    // Set by the template.
    engine::Ref<engine::RectTransform> cellTrans;
    engine::Ref<engine::GameObject> lockImage;
    engine::Ref<engine::Text> moduleNameText;
    engine::Ref<engine::Text> playNowText;
    std::string sourceType;
    engine::Ref<engine::Image> playNowBG;
    engine::Ref<engine::Image> moduleIcon;
    engine::Ref<engine::Button> moduleButton;
    float cellWidth = 300;
    engine::Color playNowColor = engine::Color::FromBytes(22, 168, 200, 255);
    engine::Color lockedBGColor = engine::Color::FromBytes(0, 0, 0, 255);

    // Filled by Load.
    int index = 0;
    float cellSpacing = 0;
    float delay = 0.35f;
    Modules model;
    engine::Ref<engine::GameObject> contentTrans;
    bool canLoadCell = false;
    bool isTweenCompleted = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartPopIn();
    void SetModuleIcon();
    void OnModuleUpdate();
    void SendModuleUpdate();
    void PlayUnlockAnimation();
    static int TourStep();

    engine::TaskId _popIn = 0;
};

}  // namespace game
