#pragma once

#include "src/core/routing/BackKey.h"

#include "src/contest/records/ContestRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class ContestGameCell;

// A contest's games, a row each in order, counting down from the server time given.
class ContestGamesPopup : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/ContestGamesPopup";

    void SetData(const std::vector<ContestGame>& games, const std::string& contestName, std::int64_t serverMs);
    // button_tap, then the pop-up goes.
    void CloseButtonAction();

    const std::vector<engine::Ref<ContestGameCell>>& rows() const { return _rows; }
    // Set by the template.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> container;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
    std::vector<engine::Ref<ContestGameCell>> _rows;
};

}  // namespace game
