/*
 * Lists the teams read from the stored teams file and saves the tapped one as the user's
 * favourite. A tapped cell reports to the panel, which keeps it in prevTeamCell; that reference is
 * both the mark to clear on the next tap and the team that a save sends. After a successful save
 * the local record is updated, the listener runs and the panel destroys itself.
 */
#include "src/home/profile/ProfileTeamEditPanel.h"

#include "src/core/chrome/AvatarPicture.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/Spinner.h"

#include "src/base/AppConfig.h"
#include "src/base/FileEncryptor.h"
#include "src/base/JsonRecord.h"
#include "src/core/GameServices.h"
#include "src/net/APIHandler.h"
#include "src/net/AccountModels.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

namespace game {

// An empty id matches no team. The number is compared as text as well, since OnSaveAction stores
// that form: a team with id 12 matches a stored "12" whatever its teamId is.
bool IsUsersTeam(const TeamDetailsModel& team, const std::string& userTeamId) {
    if (userTeamId.empty()) return false;
    return team.teamId == userTeamId || std::to_string(team.id) == userTeamId;
}

void TeamCell::SetView(const TeamDetailsModel& team, TeamEditPanelView* panel) {
    teamModel = team;
    _panel = panel;
    if (nameText) nameText->SetText(team.FullTeamName());
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (selected) selected->SetActive(user && IsUsersTeam(team, user->team_id));
    // The logo may arrive after the row is gone, so the callback tests both the cell and its
    // image.
    MediaCache::Current().GetTeamLogo(std::to_string(team.id), [self = engine::Ref(this)](std::shared_ptr<engine::Sprite> sprite) {
        if (self && self->logo) ShowFetchedPicture(*self->logo, std::move(sprite));
    });
}

void TeamCell::TapAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // The old mark must be cleared before CurrentItem, which overwrites prevTeamCell with this
    // cell. This cell's mark is set last, so tapping the team already chosen switches it off and
    // on again instead of leaving it unmarked.
    if (_panel) {
        _panel->DisablePrevTeam();
        _panel->CurrentItem(*this);
    }
    if (selected) selected->SetActive(true);
}

void TeamCell::UnSelectTeam() {
    if (selected) selected->SetActive(false);
}

void TeamEditPanelView::Start() { Initialize(); }

void TeamEditPanelView::Initialize() {
    // Saving stays off until a row is tapped, even when the user's present team is marked in the
    // list.
    if (saveButton) saveButton->SetInteractable(false);
    const AppConfig* config = AppConfig::Instance();
    if (!content || !config) return;
    const auto teams = TryParseRecord<TeamsZipModel>(FileEncryptor::Read(config->TeamsInfoPath()));
    if (!teams) return;
    const UserDetailsResponseModel* user = GameServices::Current().user();
    float y = 0;
    for (const TeamDetailsModel& team : teams->list) {
        engine::GameObject* row = engine::Resources::Instantiate(TEAM_ITEM_PATH, content.get());
        auto* cell = row ? row->GetComponent<TeamCell>() : nullptr;
        if (!cell) continue;
        // Rows run downwards from 0: the second sits at -150, and after three rows y is -450,
        // which gives the content a height of 450. An entry without a cell is passed over and
        // takes no space.
        row->transform().SetAnchoredPosition({0, y});
        y -= TEAM_ROW;
        cell->SetView(team, this);
        // The user's present team counts as the previous choice, so the first tap elsewhere
        // removes its mark.
        if (user && IsUsersTeam(team, user->team_id)) prevTeamCell = cell;
    }
    auto& box = content->transform();
    box.SetSizeDelta({box.sizeDelta().x, -y});
}

void TeamEditPanelView::DisablePrevTeam() {
    if (prevTeamCell) prevTeamCell->UnSelectTeam();
}

void TeamEditPanelView::CurrentItem(TeamCell& cell) {
    if (saveButton) saveButton->SetInteractable(true);
    prevTeamCell = &cell;
    if (action) action(cell);
}

void TeamEditPanelView::OnSaveAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    APIHandler* api = GameServices::Current().api();
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // A tap on a row during a request enables the button again, so _saving is what keeps a second
    // request from starting.
    if (!api || !user || !prevTeamCell || _saving) return;
    // A copy, which the callback also carries: the team recorded on success is the one that was
    // sent, even if another row is tapped in the meantime.
    const TeamDetailsModel team = prevTeamCell->teamModel;
    nlohmann::ordered_json attributes;
    attributes[UserDetailsRequestKeys::fav_team] = team.FullTeamName();
    attributes[UserDetailsRequestKeys::team_id] = std::to_string(team.id);
    attributes[UserDetailsRequestKeys::source] = user->source;
    const FormFields form = {{UserRequestKeys::attributes, attributes.dump()}};
    _saving = true;
    if (saveButton) saveButton->SetInteractable(false);
    Spinner::Current().Start(gameObject());
    api->UpdateUserDetails(form, {}, "", "", true, [self = engine::Ref(this), team](bool ok) {
        // Stopped before the panel is tested, so the spinner also ends when the panel was
        // cancelled during the request.
        Spinner::Current().Stop();
        if (!self) return;
        self->_saving = false;
        if (self->saveButton) self->saveButton->SetInteractable(true);
        if (!ok) return;  // the choice stays on screen for another try
        // The record changes before onSaved runs, because the profile's listener redraws itself
        // from that record.
        if (UserDetailsResponseModel* user = GameServices::Current().user()) {
            user->fav_team = team.FullTeamName();
            user->team_id = std::to_string(team.id);
        }
        if (self->onSaved) self->onSaved(team);
        engine::Destroy(self->gameObject());
    });
}

void TeamEditPanelView::OnCancelAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
}

}  // namespace game
