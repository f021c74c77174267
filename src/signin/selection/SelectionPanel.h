#pragma once

#include "src/net/TeamsZipModel.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace game {

class SelectionPanelTableView;
class TopPanel;

// The first onboarding step: the user picks a favourite team from the league's teams,
// confirms it, and the choice goes to the server with the step; success opens home.
class SelectionPanel : public engine::Behaviour {
public:
    static constexpr char SELECTED_TEAM_KEY[] = "SelectedTeam";
    static constexpr char INSTALL_REFERRER_KEY[] = "InstallReferrer";

    // Set-up by the landing view, with the scene's top bar (may be null).
    void SetData(TopPanel* topPanel);
    // Records the choice.
    void SetNewItem(const TeamDetailsModel& team);
    // Clears the marks of every row.
    void DisablePrevItem();
    // Sends the choice with the first onboarding step and moves on.
    void ShowNext();
    // The top bar's buttons: the right one sends a choice made.
    void TopBarButtonAction(bool isRightPressed);
    void LoadNext(const TeamDetailsModel& team);

    // Set by the template.
    engine::Ref<engine::GameObject> content;  // parent of the rows
    engine::Ref<engine::Text> headingText;
    engine::Ref<SelectionPanelTableView> tableView;

    std::string selectedString;  // the chosen team's full name
    std::optional<TeamDetailsModel> selectedTeamDetailsModel;
    engine::Ref<TopPanel> topPanel;

protected:
    void OnEnable() override;

private:
    engine::GameObject* SpinnerParent() const;

    std::string _selectedName;  // the copy the top bar's right button tests
};

}  // namespace game

namespace game {
// Registers the picker under "Prefabs/Login/SelectionPanel".
void RegisterSelectionPanelTemplate();
}  // namespace game
