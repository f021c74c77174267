/*
 * Lets the player choose a favourite team and sends the choice to the server as an onboarding
 * step. SetData prepares the top bar, the heading and the table. A confirmed row reaches LoadNext,
 * which records the team through SetNewItem and then sends it through ShowNext. ShowNext needs a
 * selected team, a stored token and the API; when the request succeeds, the game moves on to the
 * home scene. A failure leaves the panel and its selection as they were.
 */
#include "src/signin/selection/SelectionPanel.h"

#include "src/base/SourceTypes.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/services/CollectionCache.h"
#include "src/core/services/Session.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/signin/InstallReferral.h"
#include "src/signin/selection/SelectionPanelItem.h"
#include "src/signin/selection/SelectionPanelTableView.h"

#include "engine/device/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr char HEADING[] = "CHOOSE YOUR FAVORITE TEAM";

// Takes the bar's button image, since the button component sits on the same object. The button may
// be missing, and the picture and texts are hidden all the same.
void DisableButton(const engine::Ref<engine::Image>& image) {
    if (!image) return;
    if (auto* button = image->gameObject().GetComponent<engine::Button>()) button->SetInteractable(false);
    image->SetEnabled(false);
    // The arrow is the button's glyph: hidden with the picture.
    for (auto* glyph : image->gameObject().GetComponentsInChildren<engine::Text>()) glyph->SetEnabled(false);
}

// "Guest" for a guest's token; otherwise how the account signed in.
std::string SourceOf(const TokenModel& token) {
    // The guest id is tested first, so a token that carries one counts as a guest whatever its
    // login type says.
    if (!token.guestId.empty()) return SourceTypes::GUEST_SOURCE;
    return token.eLoginType == ELoginType::Email ? SourceTypes::EMAIL_SOURCE : SourceTypes::SOCIAL_SOURCE;
}

}  // namespace

void SelectionPanel::OnEnable() {
    // Both keys are removed each time the panel is enabled, not just the first time.
    auto& preferences = engine::Preferences::Instance();
    preferences.DeleteKey("PackBattleTutorial");
    preferences.DeleteKey("PackBattleStaticTutorial");
}

void SelectionPanel::SetData(TopPanel* bar) {
    AnalyticsManager::FirePage("TEAM_SELECTION", "");
    AnalyticsManager::FireActivity("FavTeam");
    // TODO: listen with TopBarButtonAction once the top bar raises its button event; both of
    // its buttons stay disabled here, so the row's confirmation is the way on meanwhile.
    topPanel = bar;
    // The panel also works without a bar: each later use of topPanel tests it again.
    if (topPanel) {
        DisableButton(topPanel->leftButtonImage);
        DisableButton(topPanel->rightButtonImage);
    }
    if (headingText) headingText->SetText(HEADING);
    // The table receives this panel itself, so the reference must stay valid for as long as the
    // table uses it.
    if (tableView) tableView->SetData(*this);
    CollectionCache::Current().DeletCollectionData();
}

void SelectionPanel::SetNewItem(const TeamDetailsModel& team) {
    selectedTeamDetailsModel = team;
    selectedString = team.FullTeamName();
    _selectedName = selectedString;
    // The name is stored at the moment of selection, before the server has accepted it, so it
    // remains in the preferences even when the request fails.
    engine::Preferences::Instance().SetString(SELECTED_TEAM_KEY, selectedString);
}

void SelectionPanel::DisablePrevItem() {
    if (!content) return;
    // Goes through the direct children of content only, and passes over those that are not
    // selectable rows.
    for (const auto& child : content->children())
        if (auto* item = child->GetComponent<SelectedItem>()) item->UnselectItem();
}

void SelectionPanel::TopBarButtonAction(bool isRightPressed) {
    // A press on the right does nothing until a team has been selected; a press on the left does
    // nothing here at all.
    if (isRightPressed && !_selectedName.empty()) ShowNext();
}

void SelectionPanel::LoadNext(const TeamDetailsModel& team) {
    // The selection must be in place first, because ShowNext reads the team from the member and
    // returns at once when there is none.
    SetNewItem(team);
    ShowNext();
}

// Prefers the bar's parent, then this panel's parent, then the panel's own object, so the result
// is never null and ShowNext can dereference it.
engine::GameObject* SelectionPanel::SpinnerParent() const {
    if (topPanel && topPanel->gameObject().parent()) return topPanel->gameObject().parent();
    return gameObject().parent() ? gameObject().parent() : &gameObject();
}

void SelectionPanel::ShowNext() {
    if (!selectedTeamDetailsModel) return;
    // Started before the checks below, so every way out from here on has to stop it: the early
    // return does so itself, the request does so in done.
    Spinner::Current().Start(*SpinnerParent());
    const std::optional<TokenModel> token = Session::ReadStoredToken();
    APIHandler* api = GameServices::Current().api();
    if (!token || !api) {
        // The guest log-in failed or has not finished: nothing to send with.
        Spinner::Current().Stop();
        return;
    }
    nlohmann::ordered_json attributes;
    attributes[UserDetailsRequestKeys::fav_team] = selectedTeamDetailsModel->FullTeamName();
    // The id goes out as text: team 7 is sent as "7", like the step count "1" below.
    attributes[UserDetailsRequestKeys::team_id] = std::to_string(selectedTeamDetailsModel->id);
    attributes[UserDetailsRequestKeys::on_boarding_step_count_v2] = "1";
    // The key is left out altogether when there is no referrer, rather than sent empty.
    if (auto referrer = ReferrerCustomerId()) attributes[UserDetailsRequestKeys::referral_user] = *referrer;
    attributes[UserDetailsRequestKeys::source] = SourceOf(*token);
    AnalyticsManager::FireAnalyticsEvent("OnboardingTutorial", {{"Steps", "Step1_Team_Selection"}});

    // The whole object travels as JSON text in one form field, not as a field for each key.
    const FormFields form = {{UserRequestKeys::attributes, attributes.dump()}};
    auto done = [self = engine::Ref(this)](bool success) {
        // The spinner is stopped before self is tested, since it has to end even when the panel
        // was destroyed during the request.
        Spinner::Current().Stop();
        if (!self || !success) return;  // the choice stays and can be confirmed again
        if (SceneController* scenes = NavigationServices::Current().sceneController())
            scenes->SwitchScene(SceneType::HomeScene);
    };
    // An account that is already registered has its details updated, while a guest has them added.
    // Both calls carry the same form, and since only one branch runs, done is moved just once.
    if (token->guestId.empty()) {
        api->UpdateUserDetails(form, {}, "", "", true, std::move(done));
    } else {
        api->AddUserDetails(form, {}, "", "", true, std::move(done));
    }
}

}  // namespace game
