/*
 * Fills one row of the team picker and turns a tap on it into a choice. SetData ties the row to a
 * team and to the owning panel; until then a tap does nothing. A tap clears the old marks, records
 * the team on the panel and opens an alert, whose answer goes back to the panel to be sent. Rows
 * can be given to another team, so the slow parts, logo and alert, hold on to the team they began
 * with.
 */
#include "src/signin/selection/SelectionPanelItem.h"

#include "src/core/GameServices.h"
#include "src/core/navigation/AlertModel.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/AppStart.h"
#include "src/core/services/PopUps.h"
#include "src/platform/ESoundEffect.h"
#include "src/signin/selection/SelectionPanel.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/ui/Button.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

namespace {

constexpr const char* CONFIRM_ALERT_PATH = SignInTemplates::STORE_ALERT;

// The size test keeps std::equal from reading past the end of b, and the casts matter because
// std::tolower is undefined for negative char values.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

void SelectedItem::Awake() {
    TableViewCell::Awake();
    if (auto* button = GetComponent<engine::Button>())
        _tap.value = button->onClick.Subscribe([this] { SelectButtonAction(); });
}

void SelectedItem::SetData(const TeamDetailsModel& team, SelectionPanel& owner) {
    panel = &owner;
    teamModel = team;
    const std::string name = team.FullTeamName();
    if (teamNameText) teamNameText->SetText(name);
    // Set on each fill, as a reused row still shows the marks of its last team.
    SetMarks(!owner.selectedString.empty() && EqualsIgnoringCase(owner.selectedString, name));
    if (!teamLogo || !AppStart::Current().HostRuns()) return;
    // Blanks the last team's logo until the new one arrives.
    teamLogo->SetSprite(MediaCache::Current().Art().transparent);
    const int id = team.id;
    MediaCache::Current().GetTeamLogo(std::to_string(id), [self = engine::Ref(this), id](std::shared_ptr<engine::Sprite> logo) {
        // The row may have been given to another team while the logo came.
        if (!self || !logo || !self->teamLogo || self->teamModel.id != id) return;
        self->teamLogo->SetSprite(std::move(logo));
    });
}

void SelectedItem::SelectButtonAction() {
    if (!panel) return;
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // Comes before SetMarks(true), since it clears the marks of this row too.
    panel->DisablePrevItem();
    SetMarks(true);
    panel->SetNewItem(teamModel);

    AlertViewController* alerts = PopUps::Current().Alerts();
    // Without alerts the choice stays marked and recorded, but is not sent.
    if (!alerts) return;
    AlertModel model;
    model.path = CONFIRM_ALERT_PATH;
    model.title = "FAVORITE TEAM";
    model.description = "YOU SELECTED\n<color=#FFDB2BFF>" + (teamNameText ? teamNameText->text() : teamModel.FullTeamName()) +
                        "</color>";
    model.alertType = AlertType::Confirmation;
    model.buttonTitles = {"CHANGE", "CONFIRM"};
    // Holds a copy of the team, so a refilled row cannot change what CONFIRM sends.
    model.buttonTapped = [owner = panel, team = teamModel](bool confirmed) {
        if (!confirmed || !owner) return;  // CHANGE: the row stays chosen
        owner->SetNewItem(team);
        owner->ShowNext();
    };
    alerts->CreateAlert(std::move(model), false);
}

void SelectedItem::UnselectItem() { SetMarks(false); }

void SelectedItem::SetMarks(bool shown) {
    if (checkMark) checkMark->SetActive(shown);
    if (lineObject) lineObject->SetActive(shown);
}

}  // namespace game
