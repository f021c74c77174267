/*
 * Supplies the picker's table with teams. SetData rebuilds teamsList from the stored file and asks
 * for a reload; the table then calls back for the row count and for each cell about to show. The
 * callbacks are in place only between OnEnable and OnDisable, and they read teamsList at the time
 * of the call.
 */
#include "src/signin/selection/SelectionPanelTableView.h"

#include "src/base/AppConfig.h"
#include "src/base/FileEncryptor.h"
#include "src/base/JsonRecord.h"
#include "src/signin/selection/SelectionPanel.h"
#include "src/signin/selection/SelectionPanelItem.h"
#include "src/ui/TableView.h"

#include "engine/log/Log.h"

#include <cstdio>

namespace game {

void SelectionPanelTableView::SetData(SelectionPanel& owner) {
    panel = &owner;
    teamsList.clear();
    const AppConfig* config = AppConfig::Instance();
    const auto teams = config ? TryParseRecord<TeamsZipModel>(FileEncryptor::Read(config->TeamsInfoPath()))
                              : std::nullopt;
    // An unreadable file leaves the list empty, and the reload still runs to drop old rows.
    if (!teams) engine::Log::Warning("SelectionPanel", "the stored teams list cannot be read");
    if (teams)
        for (const TeamDetailsModel& team : teams->list)
            if (!team.hideInOb) teamsList.push_back(team);
    Reload();
}

void SelectionPanelTableView::Reload() {
    if (tableView && tableView->isActiveAndEnabled()) tableView->Reload();
}

void SelectionPanelTableView::OnEnable() {
    if (!tableView) return;
    tableView->cellCountForTableView = [this](TableView&) { return static_cast<int>(teamsList.size()); };
    tableView->willShowCellAtIndex = [this](TableView&, TableViewCell& cell, int index) {
        auto* item = dynamic_cast<SelectedItem*>(&cell);
        // The cast skips cells of another type.
        if (item && panel && index >= 0 && index < static_cast<int>(teamsList.size()))
            item->SetData(teamsList[index], *panel);
    };
}

void SelectionPanelTableView::OnDisable() {
    // The callbacks hold a bare this, so they must not outlast the enabled state.
    if (!tableView) return;
    tableView->cellCountForTableView = nullptr;
    tableView->willShowCellAtIndex = nullptr;
}

}  // namespace game
