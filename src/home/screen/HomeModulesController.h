#pragma once

#include "src/model/Modules.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/resources/Resources.h"

#include <optional>
#include <vector>

namespace game {

// The row of home module tiles: built once from the module list, with the claimed modules
// and those of the user's level unlocked.
class HomeModulesController : public engine::Behaviour {
public:
    static constexpr char MODULE_CELL_PATH[] = "Prefabs/Home/ModuleCell";

    void Initialize();
    void LoadModuleAlerts(std::vector<Modules> list);
    // Unlocks what the user's level has reached and reloads the tiles (the Activities tab opens).
    void UnlockActivities();

    // Set by the template.
    engine::Ref<engine::RectTransform> scrollTrans;
    engine::Ref<engine::GameObject> content;
    float layoutSpacing = 24;

    std::optional<std::vector<Modules>> modulesList;
    int totalCount = 0;

private:
    void CreateCells(bool popInAll);
};

}  // namespace game
