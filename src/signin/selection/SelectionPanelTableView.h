#pragma once

#include "src/net/TeamsZipModel.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

class SelectionPanel;
class TableView;

// Feeds the team picker's table: the stored teams list without the teams hidden in onboarding.
class SelectionPanelTableView : public engine::Behaviour {
public:
    // Reads the teams list file and reloads the table.
    void SetData(SelectionPanel& owner);
    void Reload();

    engine::Ref<TableView> tableView;  // set by the template
    std::vector<TeamDetailsModel> teamsList;
    engine::Ref<SelectionPanel> panel;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
