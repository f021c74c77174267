/*
 * Fills one module tile and carries it through its states. Load picks the path: a locked tile
 * shows its level and stops, one whose unlock key is stored on the device takes its playable look
 * at once, and another runs the unlock chain. That chain scrolls to the tile once the tour is
 * over, tells the server, plays a sound and an animation, and only then stores the key and sets
 * the look. The pop-in runs beside this as a coroutine that stops when the tile is disabled.
 */
#include "src/home/screen/HomeModuleCell.h"

#include "src/base/TextCase.h"
#include "src/core/services/PopUps.h"
#include "src/ui/Theme.h"

#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/home/screen/HomeModuleRules.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/net/APIHandler.h"
#include "src/core/UserAPI.h"

#include "engine/anim/Tweens.h"
#include "engine/device/Preferences.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

#include <cctype>

namespace game {

namespace {

engine::Task PopIn(HomeModuleCell& cell) {
    // Tiles appear one after another: with a delay of 0.35, index 0 starts at once and index 3
    // after 1.05 s.
    co_await engine::Seconds{cell.delay * static_cast<float>(cell.index)};
    // Set before the scaling begins, so only a tile disabled during its wait starts over when
    // enabled again.
    cell.isTweenCompleted = true;
    if (cell.cellTrans) engine::Tweens::Scale(*cell.cellTrans, {1, 1, 1}, HomeModuleCell::POP_IN_SECONDS);
}

}  // namespace

int HomeModuleCell::TourStep() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // Without a user the step is 0, which SetModuleIcon treats as an early tour step.
    return user ? user->on_boarding_step_count_v2 : 0;
}

void HomeModuleCell::Load(const Modules& module, int cellIndex, float spacing, engine::GameObject* parent, bool canLoad) {
    index = cellIndex;
    cellSpacing = spacing;
    model = module;
    contentTrans = parent;
    if (moduleNameText) moduleNameText->SetText(ToUpper(model.nm));
    canLoadCell = canLoad;
    if (canLoadCell) StartPopIn();
    if (playNowBG) playNowBG->SetColor(model.isLocked ? lockedBGColor : playNowColor);
    if (model.isLocked) {
        if (playNowBG) playNowBG->gameObject().SetActive(true);
        if (playNowText) {
            playNowText->SetText("UNLOCKS AT LEVEL " + std::to_string(model.level));
            playNowText->SetColor(Theme::Text);
        }
        if (lockImage) lockImage->SetActive(true);
        if (moduleIcon) moduleIcon->gameObject().SetActive(false);
        return;
    }
    // Until its look is set below, an unlocked tile shows neither the lock nor a caption.
    if (lockImage) lockImage->SetActive(false);
    if (playNowBG) playNowBG->gameObject().SetActive(false);
    // The key's presence alone counts; its value is not read.
    if (engine::Preferences::Instance().HasKey(HomeModuleRules::UnlockedKey(model))) {
        SetModuleIcon();
    } else {
        OnModuleUpdate();
    }
}

void HomeModuleCell::StartPopIn() {
    // Load and OnEnable can both start the pop-in, so an earlier run is stopped before the new
    // one.
    if (_popIn) engine::StopCoroutine(_popIn);
    isTweenCompleted = false;
    _popIn = engine::StartCoroutine(*this, PopIn(*this));
}

void HomeModuleCell::OnEnable() {
    // Resumes a pop-in that OnDisable cut short; a tile that Load has not released stays as it is.
    if (canLoadCell && !isTweenCompleted) StartPopIn();
}

void HomeModuleCell::OnDisable() {
    if (_popIn) engine::StopCoroutine(_popIn);
    _popIn = 0;
}

void HomeModuleCell::SetModuleIcon() {
    // Up to tour step 4 the tile keeps the bare look Load gave it, without icon or caption.
    if (!GameServices::Current().OnboardingFinished() && TourStep() <= 4) return;
    if (model.isLocked) return;
    if (playNowBG) {
        playNowBG->SetColor(playNowColor);
        playNowBG->gameObject().SetActive(true);
    }
    if (playNowText) {
        playNowText->SetText("PLAY NOW");
        playNowText->SetColor(Theme::OnPrimary);  // dark reads on the light accent
    }
    if (moduleIcon) moduleIcon->gameObject().SetActive(true);
    if (lockImage) lockImage->SetActive(false);
}

void HomeModuleCell::OnModuleUpdate() {
    // During the tour, or with nothing to scroll, the server is told straight away.
    if (!GameServices::Current().OnboardingFinished() || !contentTrans) {
        SendModuleUpdate();
        return;
    }
    // Moves the row left by one tile width less the spacing for each index: with width 300 and
    // spacing 20, index 2 gives 40 - 600 = -560. Only x changes.
    const float x = cellSpacing * static_cast<float>(index) - cellWidth * static_cast<float>(index);
    const engine::Vector3 at = contentTrans->transform().localPosition();
    engine::Ref<HomeModuleCell> self(this);
    engine::Tweens::MoveLocal(contentTrans->transform(), {x, at.y, at.z}, SCROLL_SECONDS).OnComplete([self] {
        if (self) self->SendModuleUpdate();
    });
}

void HomeModuleCell::SendModuleUpdate() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    UserAPI(api).UpdateModuleInfo(true, model.mod_id, [self = engine::Ref<HomeModuleCell>(this)](bool success) {
        // A failure leaves the key absent: the next load tries again.
        if (!self || !success) return;
        GameServices::Current().PlaySound(ESoundEffect::module_unlock);
        self->PlayUnlockAnimation();
    });
}

void HomeModuleCell::PlayUnlockAnimation() {
    // Without a transform to animate, the chain still has to reach its end, or the key would not
    // be stored.
    if (!cellTrans) return OnAnimationCompleted();
    engine::Ref<HomeModuleCell> self(this);
    // Jumps to 1.2 and shrinks back to normal size, so the tile ends at the same scale as after
    // its pop-in.
    cellTrans->SetLocalScale({1.2f, 1.2f, 1});
    engine::Tweens::Scale(*cellTrans, {1, 1, 1}, 0.4f).OnComplete([self] {
        if (self) self->OnAnimationCompleted();
    });
}

void HomeModuleCell::OnAnimationCompleted() {
    // Written only when the animation has ended; a tile destroyed before that goes through the
    // unlock again at its next load.
    engine::Preferences::Instance().SetString(HomeModuleRules::UnlockedKey(model), model.nm);
    SetModuleIcon();
}

void HomeModuleCell::OnSelectCell() {
    if (!moduleButton || !moduleButton->interactable()) return;
    const SceneType scene = HomeModuleRules::GetModuleType(model.mod_id);
    // A module without a scene of its own does nothing: a switch to no scene never ends.
    if (GameServices::Current().OnboardingFinished() && scene == SceneType::None) return;
    GameServices::Current().PlaySound(ESoundEffect::activity_module_tap);
    // Blocks a second tap while the scene changes. During the tour the tap also gets its sound and
    // disables the button, but no scene is opened.
    moduleButton->SetInteractable(false);
    if (!GameServices::Current().OnboardingFinished()) return;
    if (SceneController* scenes = NavigationServices::Current().sceneController()) scenes->SwitchScene(scene);
}

void HomeModuleCell::OnLockedButtonAction() {
    if (!GameServices::Current().OnboardingFinished()) return;
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    // Takes the name as the tile shows it, with the model's name in upper case when there is no
    // label.
    const std::string name = moduleNameText ? moduleNameText->text() : ToUpper(model.nm);
    alerts->CreateAlert("UNLOCK  TIP", "GET TO LEVEL " + std::to_string(model.level) + " TO UNLOCK " + name,
                        AlertType::Information, {"OK"}, {});
}

}  // namespace game
