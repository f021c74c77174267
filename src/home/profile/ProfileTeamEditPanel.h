#pragma once

#include "src/net/TeamsZipModel.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class TeamEditPanelView;

// One team of the favourite-team list: logo, name and the "selected" mark.
class TeamCell : public engine::Behaviour {
public:
    void SetView(const TeamDetailsModel& team, TeamEditPanelView* panel);
    void TapAction();
    void UnSelectTeam();

    engine::Ref<engine::GameObject> selected;  // set by the template
    engine::Ref<engine::Image> logo;
    engine::Ref<engine::Text> nameText;
    TeamDetailsModel teamModel;

private:
    engine::Ref<TeamEditPanelView> _panel;
};

// The favourite-team list: every league team, the user's marked; save stores the tapped team
// as the user's favourite on the server and in the local record.
class TeamEditPanelView : public engine::Behaviour {
public:
    static constexpr const char* TEAM_ITEM_PATH = "Prefabs/User_Profile/TeamItem";
    static constexpr float TEAM_ROW = 150;

    void Initialize();
    void DisablePrevTeam();
    void CurrentItem(TeamCell& cell);
    void OnSaveAction();
    void OnCancelAction();

    engine::Ref<engine::GameObject> content;  // set by the template
    engine::Ref<engine::Button> saveButton;
    // Hears the tapped row (the profile shows its name once saved).
    std::function<void(TeamCell&)> action;
    // Runs after a successful save.
    std::function<void(const TeamDetailsModel&)> onSaved;
    engine::Ref<TeamCell> prevTeamCell;

protected:
    void Start() override;

private:
    bool _saving = false;
};

// The user's favourite team is this row's team (by its team id, or its number as the sign-up sends it).
bool IsUsersTeam(const TeamDetailsModel& team, const std::string& userTeamId);

}  // namespace game
