#pragma once

#include "src/core/chrome/LevelInfoPopUp.h"
#include "src/core/routing/BackKey.h"
#include "src/home/HomeReplies.h"
#include "src/home/HomeSpinner.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

// The level pop-up the top bar opens: the XP still needed for the next level, and how much XP
// each kind of action earns.
class LevelInfoView : public engine::Behaviour, public LevelInfoPopUp {
public:
    static constexpr char XP_INFO_CELL_PATH[] = "Prefabs/Common/XPInfoCell";

    // Fills the pop-up with the XP still needed for the next level.
    void SetView(int need) override;
    void SetXPInfoView(const std::vector<XPInfoModel>& list);
    // The pop-up goes; card hunter takes touches again.
    void OnCloseAction();

    // Set by the template.
    engine::Ref<engine::Text> nickNameText;
    engine::Ref<engine::Text> xpNeedText;
    engine::Ref<engine::GameObject> content;

    int xpNeed = 0;  // set by SetView

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Subscription _back;
    HomeSpinner _spinner;
};

// One line of the XP list.
class XPInfoCellView : public engine::Behaviour {
public:
    void SetView(const XPInfoModel& line);

    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> xpValueText;
};

}  // namespace game
