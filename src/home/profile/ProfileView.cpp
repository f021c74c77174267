/*
 * Runs the profile screen: it loads the user's record into the header, fills the achievements and
 * showcase lists from the server and opens the avatar and team pickers. Start asks for the record
 * and opens the achievements tab without waiting for it, so the header and the list may fill in
 * either order. Replies for the record and both lists are passed to the main thread queue before
 * they touch the screen, and the view is tested again there because it may be gone by then. Later
 * score changes and claims adjust single counters.
 */
#include "src/home/profile/ProfileView.h"

#include "src/base/TextCase.h"
#include "src/core/chrome/AvatarPicture.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/Session.h"
#include "src/core/services/Spinner.h"
#include "src/home/achievements/AchievementCell.h"
#include "src/home/achievements/AchievementController.h"
#include "src/home/profile/ProfileCounters.h"
#include "src/home/profile/ProfilePicSelectionControllerPicker.h"
#include "src/home/profile/ProfileRows.h"
#include "src/home/profile/ProfileTeamEditPanel.h"
#include "src/net/APIHandler.h"
#include "src/core/cards/CardsAPI.h"
#include "src/home/HomeAPI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void DestroyChildren(engine::GameObject& parent) {
    // Walking upwards by index reaches each child only as long as Destroy leaves the child list
    // unchanged during the loop.
    for (int i = 0; i < parent.childCount(); ++i) engine::Destroy(&parent.GetChild(i));
}

}  // namespace

// Never null: without a scene handler or top canvas the profile's own object takes the overlays
// and the spinner.
engine::GameObject* ProfileView::TopCanvas() {
    if (SceneHandler && SceneHandler->topCanvas) return SceneHandler->topCanvas.get();
    return &gameObject();
}

void ProfileView::Start() {
    MosvalBase::Start();
    if (AchievementController* controller = AchievementController::Instance())
        _claims = controller->ClaimAction.Subscribe(
            [self = engine::Ref(this)](const std::string& achievementId, const std::string& tierType) {
                if (self) self->ClaimAction(achievementId, tierType);
            });
    Spinner::Current().Start(*TopCanvas());
    if (DataHandler* data = GameServices::Current().data()) {
        data->GetUpdatedUserDetails(true, [self = engine::Ref(this)](std::optional<UserDetailsResponseModel> user) {
            // OnUserRecord stops the spinner on both of its paths. If the view is gone nobody else
            // would, so the queued step does it itself.
            MainThreadQueue::Enqueue([self, user = std::move(user)]() mutable {
                if (self) return self->OnUserRecord(std::move(user));
                Spinner::Current().Stop();
            });
        });
    } else {
        Spinner::Current().Stop();
    }
    AchievementsTabSelection();
    if (SceneHandler) SceneHandler->OnSceneLoaded();
    AnalyticsManager::FireActivity("Profile");
    AnalyticsManager::FirePage("MYSTATUS", "");
}

void ProfileView::OnDestroy() {
    // The score callback holds a bare this, so its subscription has to end before the view does.
    _scoreUpdate.Release();
    _claims.Release();
    MosvalBase::OnDestroy();
}

void ProfileView::OnUserRecord(std::optional<UserDetailsResponseModel> user) {
    if (!user) {
        Spinner::Current().Stop();
        return;
    }
    DataHandler* data = GameServices::Current().data();
    if (data) {
        // The fresh record is stored before anything is drawn, so code that reads the data handler
        // afterwards finds the same values as the screen.
        data->userDataModel = *user;
        _scoreUpdate = data->OnScoreUpdate.Subscribe([this](CommonRewardType type, int total) { OnScoreUpdate(type, total); });
    }
    SetView(*user);
}

void ProfileView::SetView(const UserDetailsResponseModel& user) {
    {
        // Pictures arrive later through their own callbacks. The spinner stopped at the end of
        // this method covers the record, not the logo or the avatar.
        MediaCache::Current().GetTeamLogo(user.team_id, [self = engine::Ref(this)](std::shared_ptr<engine::Sprite> sprite) {
            if (self && self->teamLogo) ShowFetchedPicture(*self->teamLogo, std::move(sprite));
        });
    }
    SetText(cardsText, std::to_string(user.score.cards));
    SetText(coinsText, ProfileCounters::CoinsText(user.score.coins));
    SetText(nickNameText, ToUpper(user.nick_name));
    SetText(xpText, std::to_string(user.score.xp_points));
    SetText(teamNameText, ToUpper(user.fav_team));
    SetText(tradesText, std::to_string(user.score.trades));
    SetText(achievementsText, std::to_string(user.badge_count));
    // A user without a picture keeps what the slot already shows.
    if (profilePic && !user.profile_picture.empty()) ChangeImage(user.profile_picture);
    Spinner::Current().Stop();
}

void ProfileView::OnScoreUpdate(CommonRewardType type, int total) {
    switch (type) {
        case CommonRewardType::XP:
            // XP ignores the total passed in and reads the user's record, whereas coins and cards
            // show the total as it comes.
            if (const UserDetailsResponseModel* user = GameServices::Current().user())
                SetText(xpText, std::to_string(user->score.xp_points));
            break;
        case CommonRewardType::Coins: SetText(coinsText, ProfileCounters::CoinsText(total)); break;
        case CommonRewardType::Cards: SetText(cardsText, std::to_string(total)); break;
        default: break;
    }
}

void ProfileView::ClaimAction(const std::string&, const std::string&) {
    if (!achievementsText) return;
    int shown = 0;
    // The new count is worked out from the label itself: "7" becomes "8". Text that is empty or
    // not a number, as before the record has arrived, counts as 0 and becomes "1".
    try {
        shown = std::stoi(achievementsText->text());
    } catch (const std::exception&) {
        shown = 0;
    }
    achievementsText->SetText(std::to_string(shown + 1));
}

void ProfileView::SelectTab(bool achievements) {
    if (achievementsPanel) achievementsPanel->SetActive(achievements);
    if (showcasePanel) showcasePanel->SetActive(!achievements);
    // The chosen tab's label takes the selection colour and the other turns white, so both are set
    // on each change.
    if (achievementsTabLabel) achievementsTabLabel->SetColor(achievements ? tabSelectionColour : engine::Color::White());
    if (showcaseTabLabel) showcaseTabLabel->SetColor(achievements ? engine::Color::White() : tabSelectionColour);
}

void ProfileView::AchievementsTabSelection() {
    SelectTab(true);
    CreateAchievement();
}

void ProfileView::ShowcaseTabSelection() {
    if (noAchievements) noAchievements->SetActive(false);
    SelectTab(false);
    ShowcaseAPI();
}

void ProfileView::CreateAchievement() {
    // Old rows go as soon as the request is made, so the list is empty until the reply comes.
    if (achievementContent) DestroyChildren(*achievementContent);
    if (noAchievements) noAchievements->SetActive(false);
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    // Only the latest request's rows are built.
    const int request = ++_achievementRequests;
    HomeAPI(api).GetAchievementsList([self = engine::Ref(this), request](bool ok, std::vector<Achievement> list, bool isTimeout) {
        MainThreadQueue::Enqueue([self, request, ok, list = std::move(list), isTimeout] {
            if (self && request == self->_achievementRequests) self->OnAchievements(ok, list, isTimeout);
        });
    });
}

void ProfileView::OnAchievements(bool ok, const std::vector<Achievement>& list, bool isTimeout) {
    const AchievementController* controller = AchievementController::Instance();
    // Rows need the controller as well as a filled list, because it supplies the cell to
    // instantiate. Otherwise an ok reply or a timeout shows the no-achievements text, and other
    // failures leave it hidden.
    if (ok && !list.empty() && achievementContent && controller) {
        const Achievement* claimable = nullptr;
        AchievementController::FirstClaimableTier(list, &claimable);
        float y = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            engine::GameObject* row = engine::Resources::Instantiate(controller->achiementCellObject, achievementContent.get());
            if (!row) continue;
            // Rows stack by their own height; the scroll goes to the top of the claimable one.
            if (index == -1 && claimable == &list[i]) {
                index = static_cast<int>(i);
                _claimableTop = y;
            }
            // y is the height used so far, and rows hang downwards, hence the minus. With rows 180
            // and 200 tall, the second sits at -180 and the content becomes 380 tall; if the
            // second is claimable, _claimableTop is 180, its upper edge.
            row->transform().SetAnchoredPosition({0, -y});
            y += row->transform().sizeDelta().y;
            if (auto* cell = row->GetComponent<AchievementCell>()) cell->OnLoad(list[i]);
        }
        auto& content = achievementContent->transform();
        content.SetSizeDelta({content.sizeDelta().x, y});
        engine::Invoke(*this, "AutoScroll", AUTO_SCROLL_DELAY, [this] { AutoScroll(); });
        return;
    }
    // The panel is checked because the reply may come after the user has moved to the showcase
    // tab.
    if ((ok || isTimeout) && noAchievements && achievementsPanel && achievementsPanel->activeSelf())
        noAchievements->SetActive(true);
}

void ProfileView::AutoScroll() {
    if (index == -1 || !achievementContent) return;
    engine::StartCoroutine(*this, ScrollTo(_claimableTop));
}

// Moves the content evenly from where it is to y. From 100 to 500, half the time gives t = 0.5 and
// a position of 300. Raising the content by a row's distance from the top brings that row to the
// top of the list.
engine::Task ProfileView::ScrollTo(float y) {
    float elapsed = 0;
    auto& content = achievementContent->transform();
    const float from = content.anchoredPosition().y;
    while (elapsed < AUTO_SCROLL_TIME && achievementContent) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        // Capped at 1, so a long last frame ends exactly on y and not past it.
        const float t = std::min(elapsed / AUTO_SCROLL_TIME, 1.0f);
        // Tested again after the wait, since the content may have been destroyed while the
        // coroutine was suspended.
        if (achievementContent) content.SetAnchoredPosition({content.anchoredPosition().x, from + (y - from) * t});
    }
}

void ProfileView::ShowcaseAPI() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    Spinner::Current().Start(*TopCanvas());
    CardsAPI(api).GetAllShowcaseCards(0, "", [self = engine::Ref(this)](bool ok, std::vector<Card> cards, bool) {
        if (!self) return;
        Spinner::Current().Stop();
        // A failed request returns before the rows are touched, so cards from an earlier visit
        // stay on screen.
        if (!ok) return;
        MainThreadQueue::Enqueue([self, cards = std::move(cards)] {
            if (self) self->OnShowcase(cards);
        });
    });
}

void ProfileView::OnShowcase(const std::vector<Card>& cards) {
    if (!showcaseContent) return;
    // Cleared when the new cards are here, unlike the achievements, which are cleared at the
    // request.
    DestroyChildren(*showcaseContent);
    constexpr float ROW = 220;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::GameObject* row = engine::Resources::Instantiate(SHOWCASE_ROW_PATH, showcaseContent.get());
        if (!row) continue;
        // The place comes from the card's index: the third card sits at -440 and three cards make
        // the content 660 tall. A row that cannot be made leaves its gap.
        row->transform().SetAnchoredPosition({0, -static_cast<float>(i) * ROW});
        if (auto* cell = row->GetComponent<ProfileShowcaseRow>()) cell->Load(cards[i]);
    }
    auto& content = showcaseContent->transform();
    content.SetSizeDelta({content.sizeDelta().x, static_cast<float>(cards.size()) * ROW});
    if (noShowcase) noShowcase->SetActive(cards.empty());
}

void ProfileView::OnEditAction() {
    // Guests get the onboarding alert in place of the picker.
    if (Session::Current().IsGuest()) return Session::Current().CreateOnboardingAlert();
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    OnProfilePicAction();
}

void ProfileView::OnProfilePicAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::GameObject* picker = engine::Resources::Instantiate(ProfilePicSelectionPicker::TEMPLATE_PATH, TopCanvas());
    auto* controller = picker ? picker->GetComponent<ProfilePicSelectionPicker>() : nullptr;
    if (!controller) return;
    const UserDetailsResponseModel* user = GameServices::Current().user();
    controller->SetDefaultProfilePic(user ? user->profile_picture : "", [self = engine::Ref(this)](std::string picture) {
        // This redraws the header picture only; storing the choice is the picker's work.
        if (self) self->ChangeImage(picture);
    }, [] { return true; });
}

void ProfileView::ChangeImage(const std::string& newImage) {
    if (!profilePic) return;
    MediaCache::Current().GetProfilePic(newImage, true, [self = engine::Ref(this)](std::shared_ptr<engine::Sprite> sprite) {
        if (self && self->profilePic) ShowFetchedPicture(*self->profilePic, std::move(sprite));
    });
}

void ProfileView::OnTeamEditAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::GameObject* panel = engine::Resources::Instantiate(TEAM_EDIT_PATH, TopCanvas());
    auto* teams = panel ? panel->GetComponent<TeamEditPanelView>() : nullptr;
    if (!teams) return;
    teams->onSaved = [self = engine::Ref(this)](const TeamDetailsModel& team) {
        if (!self) return;
        // The name is set from the saved team itself, so it changes even if there is no user
        // record. The redraw that follows also asks for the logo of the new team_id, which the
        // panel has already written.
        SetText(self->teamNameText, ToUpper(team.FullTeamName()));
        if (const UserDetailsResponseModel* user = GameServices::Current().user()) self->SetView(*user);
    };
}

void ProfileView::OnAddSubView() {
    MosvalBase::OnAddSubView();
    // The header gives way while a sub view is open and returns once the last one is removed.
    if (userProfile) userProfile->SetActive(false);
}

void ProfileView::OnRemoveLastSubView() {
    MosvalBase::OnRemoveLastSubView();
    if (userProfile) userProfile->SetActive(true);
}

}  // namespace game
