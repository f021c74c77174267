/*
 * Runs the home tour as a step counter. A button action changes stepCount and SendStep saves it to
 * the server; Show then brings up the new step once the save has succeeded. From step 2 on,
 * EnableHand repeats on a timer and keeps a pointing hand at the step's entry in _targets, or at a
 * fixed place without one. HideAll stops that timer, and reaching LAST_STEP leads to EndTour
 * instead of another step.
 */
#include "src/home/onboarding/OnBoardingView.h"

#include "src/base/FeatureRegistry.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Session.h"
#include "src/home/onboarding/TourRewardsTab.h"
#include "src/home/screen/HomeModulesController.h"
#include "src/home/screen/HomeView.h"
#include "src/ui/PointerPlacement.h"
#include "src/ui/ShownObject.h"

#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include <array>

namespace game {

namespace {

// Where the hand and its caption stand at each step, in canvas units; no size keeps the box's.
struct HandPlace {
    int step;
    const char* caption;
    // The two positions serve only a step without a usable target; caption and boxSize apply in
    // both cases.
    engine::Vector2 group;
    engine::Vector2 hand;
    std::optional<engine::Vector2> boxSize;
};

// The same offset the template gives the caption box, needed again after PlaceBeside has placed it
// elsewhere.
constexpr engine::Vector2 BOX_POSITION{0, 240};

const std::array<HandPlace, 4> HAND_PLACES = {{
    {2, "CLAIM YOUR SURPRISE REWARDS", {200, -145}, {80, 240}, std::nullopt},
    {3, "GRAB YOUR FREE COINS", {-185, -678}, {-96, 278}, engine::Vector2{600, 200}},
    {4, "CLAIM YOUR FREE PACK", {125, -678}, {210, 240}, engine::Vector2{720, 200}},
    {5, "GO TO ACTIVITY TO EXPLORE ZARVO GAMES", {-110, -145}, {-115, 240}, std::nullopt},
}};

// Null for a step without a hand, such as the welcome at 1; SetHandPosition then changes nothing.
const HandPlace* PlaceOf(int step) {
    for (const HandPlace& place : HAND_PLACES)
        if (place.step == step) return &place;
    return nullptr;
}

DataHandler* Data() { return GameServices::Current().data(); }

}  // namespace

void OnBoardingView::Start() {
    _active = this;
    // Resumes the tour at the step saved in the user record.
    if (const UserDetailsResponseModel* user = GameServices::Current().user()) stepCount = user->on_boarding_step_count_v2;
    view = engine::GameObject::FindObjectOfType<HomeView>();
    // The background stays active but fully transparent until the start delay is over, when the
    // dimming and the first step appear together.
    if (bg) bg->SetColor({0, 0, 0, 0});
    HideAll();
    engine::Invoke(*this, "Appear", START_DELAY, [this] {
        if (bg) bg->SetColor({0, 0, 0, DIM_ALPHA});
        Show();
    });
}

void OnBoardingView::OnDestroy() {
    _spinner.StopAll();
    // Another view may have made itself the active one since, and its entry must stay.
    if (_active == this) _active = nullptr;
}

void OnBoardingView::NextStepButtonAction() {
    ++stepCount;
    FireAnalytics(stepCount);
    // The last step is not sent with SendStep; EndTour reports the end through the session.
    if (stepCount >= LAST_STEP) return EndTour();
    // The old step stays on screen until the save succeeds, whereas StartButtonAction hides it
    // before sending.
    SendStep([this] {
        HideAll();
        Show();
    });
}

void OnBoardingView::StartButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    stepCount = 2;
    FireAnalytics(stepCount);
    HideAll();
    SendStep([this] { Show(); });
}

void OnBoardingView::SkipButtonAction() {
    // Drops further taps until ChangeBool runs after SKIP_GUARD_SECONDS, so a double tap does not
    // open two alerts.
    if (pressed) return;
    pressed = true;
    engine::Invoke(*this, "ChangeBool", SKIP_GUARD_SECONDS, [this] { ChangeBool(); });
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    AlertModel model;
    model.title = "Information";
    model.description = "Do you want to skip the tour?";
    model.alertType = AlertType::Confirmation;
    model.buttonTitles = {"NO", "YES"};
    model.path = AlertViewController::ALERT_VIEW_PATH;
    // The alert can still be open when the view is gone, so the answer goes through a Ref.
    model.buttonTapped = [self = engine::Ref<OnBoardingView>(this)](bool yes) {
        if (!self || !yes) return;
        self->stepCount = 2;  // skipping leads to the hand's first step, not to the end
        self->HideAll();
        self->SendStep([self] {
            if (self) self->Show();
        });
    };
    alerts->CreateAlert(std::move(model), false);
}

void OnBoardingView::BackStepButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    --stepCount;
    HideAll();
    SendStep([this] { Show(); });
}

void OnBoardingView::StartZarvoButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    ++stepCount;
    FireAnalytics(stepCount);
    SendStep([this] {
        HideAll();
        Show();
    });
}

void OnBoardingView::HandTapAction() {
    engine::GameObject* target = StepTarget();
    // Without a target nothing else would move the tour on, so the caption's tap does it. With
    // one, the step is not counted here, or it would be counted twice.
    if (!target) return NextStepButtonAction();
    // The target's own action, which moves the tour on when it is done.
    if (auto* button = target->GetComponent<engine::Button>(); button && button->IsInteractable()) button->onClick.Raise();
}

void OnBoardingView::Show() {
    // Drops a check left from the previous step, which could bring the hand up before this step's
    // delay is over.
    engine::CancelInvoke(*this, "EnableHand");
    const auto handAfter = [this](float seconds) { engine::Invoke(*this, "EnableHand", seconds, [this] { EnableHand(); }); };
    // A new account starts before the welcome; a step past the hand's last one ends the tour.
    if (stepCount < 1) stepCount = 1;
    if (stepCount >= LAST_STEP) return EndTour();
    switch (stepCount) {
        case 1:
            _spinner.Stop();
            SetDimming(true);
            SetShown(step1, true);
            SetShown(go_startButton, true);
            SetShown(go_skipButton, true);
            if (DataHandler* data = Data()) data->ResetHomeModules();
            break;
        case 2:
            _spinner.Stop();
            SetDimming(false);
            SetModuleScrolling(false);
            if (TourRewardsTab* rewards = Offered<TourRewardsTab>()) rewards->SetStreakRewardsData();
            // Three seconds pass before the hand appears, against half a second in the later
            // steps.
            handAfter(3);
            break;
        case 3:
        case 4:
            _spinner.Stop();
            SetDimming(false);
            SetModuleScrolling(false);
            // The targets of steps 3 and 4 lie on the Rewards tab, which may be closed when a
            // saved tour resumes here, so it is opened before the hand comes.
            if (TourRewardsTab* rewards = Offered<TourRewardsTab>()) rewards->RewardsAnimation();
            handAfter(0.5f);
            break;
        case 5:
            SetDimming(false);
            if (TourRewardsTab* rewards = Offered<TourRewardsTab>()) rewards->RewardsAnimation();
            handAfter(0.5f);
            break;
        default: break;
    }
}

void OnBoardingView::EndTour() {
    HideAll();
    SetDimming(false);
    // Gives back the scrolling that steps 2 to 4 turned off.
    SetModuleScrolling(true);
    Session::Current().OnBoardingLastStep(END_STEP_COUNT);
}

void OnBoardingView::EnableHand() {
    // The hand waits for a screen over its target (a pack reveal, a pop-up) to close, and steps
    // aside whenever one opens over it.
    const bool covered = TargetCovered();
    // Places the hand only when it is about to appear, so it is set afresh after a cover closes
    // but left alone while it shows.
    if (!covered && !(go_tutorialHand && go_tutorialHand->activeSelf())) SetHandPosition();
    SetShown(go_tutorialHand, !covered);
    // Schedules itself again under the same name, so a single CancelInvoke in HideAll or Show ends
    // the repetition.
    engine::Invoke(*this, "EnableHand", COVER_CHECK_SECONDS, [this] { EnableHand(); });
}

bool OnBoardingView::TargetCovered() const {
    const engine::GameObject* target = StepTarget();
    // A hand at a fixed place has nothing to be covered, so it shows at once.
    if (!target) return false;
    const engine::Vector2 centre = target->transform().WorldRect().center();
    // Walks up from the topmost object at the target's centre. A label inside the claim button
    // reaches the button through its parents and counts as uncovered; a pop-up's panel never does.
    // No hit at all counts as covered.
    for (const engine::GameObject* hit = engine::EventSystem::current().RaycastTop(centre); hit; hit = hit->parent()) {
        if (hit == target) return false;
        if (hit == &gameObject()) return false;  // the tour's own hand and caption
    }
    return true;
}

void OnBoardingView::SetHandPosition() {
    const HandPlace* place = PlaceOf(stepCount);
    if (!place || !go_tutorialHand) return;
    if (tutorialHandText) tutorialHandText->SetText(place->caption);
    engine::GameObject* hand = go_tutorialHand->FindChild("hand");
    engine::GameObject* box = go_tutorialHand->FindChild("Image");
    if (box && place->boxSize) box->transform().SetSizeDelta(*place->boxSize);
    if (const engine::GameObject* target = StepTarget()) {
        // StepTarget has just found this step in _targets, so the lookup adds no entry. When
        // clearOf is set, the hand keeps clear of that whole tile and not just of the button.
        const engine::Ref<engine::GameObject>& clearOf = _targets[stepCount].clearOf;
        return PlaceBeside(clearOf ? *clearOf : *target, hand, box);
    }
    // From here on everything is set back to fixed values, since an earlier step may have gone
    // through PlaceBeside.
    go_tutorialHand->transform().SetAnchoredPosition(place->group);
    if (hand) hand->transform().SetAnchoredPosition(place->hand);
    if (engine::GameObject* glyph = hand ? hand->FindChild("Glyph") : nullptr) glyph->transform().SetLocalRotationZ(180);
    if (box) box->transform().SetAnchoredPosition(BOX_POSITION);
}

void OnBoardingView::PlaceBeside(const engine::GameObject& target, engine::GameObject* hand, engine::GameObject* box) {
    PointAt(transform(), target, *go_tutorialHand, hand, box);
}

void OnBoardingView::HideAll() {
    // Cancelled before hiding, otherwise the next check would bring the hand back.
    engine::CancelInvoke(*this, "EnableHand");
    SetShown(step1, false);
    SetShown(go_startButton, false);
    SetShown(go_skipButton, false);
    SetShown(go_nextButton, false);
    SetShown(go_backButton, false);
    SetShown(go_tutorialHand, false);
}

void OnBoardingView::FireAnalytics(int step) {
    static constexpr std::array<const char*, 5> NAMES = {"Step2_Welcome", "Step3_Rewards_Tap", "Step4_Free_Coins",
                                                         "Step5_Free_Pack", "Step6_Activity_Tap"};
    // The names cover steps 2 to 6 and are indexed by step - 2, so step 3 sends NAMES[1]. Raising
    // LAST_STEP above 6 needs more names, or the index runs past the array.
    if (step < 2 || step > LAST_STEP) return;
    AnalyticsManager::FireAnalyticsEvent("OnboardingTutorial", {{"Steps", NAMES[step - 2]}});
}

void OnBoardingView::SendStep(std::function<void()> onSuccess) {
    DataHandler* data = Data();
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (!data || !user) return;
    _spinner.Start(gameObject().parent());
    // Copied because stepCount may have changed by the time the reply comes.
    const int step = stepCount;
    data->UpdateUserDetailsToServer(0, step, user->source, true,
                                    [self = engine::Ref<OnBoardingView>(this), step, onSuccess = std::move(onSuccess)](bool ok) {
        // The reply is handed to the main-thread queue, as the code below touches the interface.
        // onSuccess holds the caller's plain this, so it may run only after self has been tested.
        MainThreadQueue::Enqueue([self, step, ok, onSuccess] {
            if (!self) return;  // the home scene was left while the step was out
            if (ok) {
                // The record is updated before onSuccess shows the step, because the home tabs
                // read their tour step from it.
                if (DataHandler* current = Data(); current->userDataModel)
                    current->userDataModel->on_boarding_step_count_v2 = step;
                onSuccess();
            }
            self->_spinner.Stop();
        });
    });
}

void OnBoardingView::SetDimming(bool on) {
    if (bg) bg->gameObject().SetActive(on);
}

void OnBoardingView::SetModuleScrolling(bool on) {
    if (!view || !view->homeModulesControllerObj) return;
    if (auto* scroll = view->homeModulesControllerObj->gameObject().GetComponentInChildren<engine::ScrollRect>())
        scroll->horizontal = on;
}

engine::GameObject* OnBoardingView::StepTarget() const {
    auto it = _targets.find(stepCount);
    // A target that is hidden or gone counts as none, so the hand falls back to the fixed place.
    return it != _targets.end() && it->second.button && it->second.button->activeInHierarchy() ? it->second.button.get() : nullptr;
}

}  // namespace game
