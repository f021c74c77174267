#pragma once

#include "src/core/routing/BackKey.h"

#include "src/contest/records/ContestRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

class ContestRewardItem;

// A contest's reward tiers, a row each in the order received.
class ContestRewardPopup : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/ContestsRewardPopUp";

    void SetData(const std::vector<CReward>& tiers, const std::string& contestName);
    // button_tap, then the pop-up goes.
    void CloseButtonAction();

    const std::vector<engine::Ref<ContestRewardItem>>& rows() const { return _rows; }
    // Set by the template.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> container;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
    std::vector<engine::Ref<ContestRewardItem>> _rows;
};

}  // namespace game
