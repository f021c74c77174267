#include "src/core/navigation/TransitionScene.h"

#include "src/core/navigation/LevelLoader.h"
#include "src/core/navigation/TransitionAnimation.h"
#include "src/ui/Theme.h"
#include "src/ui/art/Art.h"

#include "engine/anim/Animator.h"
#include "engine/log/Trace.h"
#include "engine/time/Time.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Spinner.h"

#include <algorithm>

namespace game {

namespace {
// Short fades: a screen that is ready at once shows within 0.3 s of the switch.
constexpr float OPENING_SECONDS = 0.06f;
constexpr float LOOP_SECONDS = 1.0f;
constexpr float CLOSING_SECONDS = 0.1f;
constexpr int OVERLAY_SORTING_ORDER = 100;  // above every canvas of the scenes it covers
constexpr float TRANSITION_SCENE_RING_SIDE = 160;

// Fades the overlay in while it opens and out while it closes, following its animator; once
// the new screen is in place, out at the closing's pace, whatever the animator's state.
class TransitionFade : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<TransitionAnimation> transition;
    engine::Ref<LevelLoader> loader;

protected:
    void LateUpdate() override {
        if (!animator || !group) return;
        const float t = std::clamp(animator->normalizedTime(), 0.0f, 1.0f);
        float alpha = 1;
        if (animator->IsInState("Opening")) alpha = t;
        else if (animator->IsInState("Closing")) alpha = 1 - t;
        if (transition && transition->IsUncovered())
            alpha = std::min(alpha, std::max(0.0f, group->alpha() - engine::Time::deltaTime() / CLOSING_SECONDS));
        if (group->alpha() != alpha) group->SetAlpha(alpha);
        if (alpha > 0) _covered = true;
        else if (_covered && !_shownTraced) TraceShown();
    }

private:
    // The moment the new scene is in sight, for the switch figures.
    void TraceShown() {
        _shownTraced = true;
        if (loader && loader->sceneData) engine::Trace::Record("shown", std::string(SceneTypeName(loader->sceneData->sceneId)));
    }
    bool _covered = false;  // the overlay has been in sight
    bool _shownTraced = false;
};

}  // namespace

std::shared_ptr<const engine::AnimatorController> TransitionAnimatorController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Opening", OPENING_SECONDS});
        c->AddState({"Loop", LOOP_SECONDS, true, 1, {{0, TransitionAnimation::LOOP_EVENT}}});
        c->AddState({"Closing", CLOSING_SECONDS, false, 1, {{CLOSING_SECONDS, TransitionAnimation::COMPLETION_EVENT}}});
        c->AddTrigger(TransitionAnimation::END_TRIGGER);
        c->AddTransition({"Opening", "Loop", {}, true, 1});
        c->AddTransition({"Loop", "Closing", {{engine::AnimatorConditionMode::If, TransitionAnimation::END_TRIGGER}}});
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

void BuildTransitionScene(engine::Scene&) {
    engine::TemplateBuilder b;
    auto& canvas = b.Canvas("TransitionCanvas", OVERLAY_SORTING_ORDER);
    auto& overlay = b.Image(canvas, "Overlay", Theme::Background, engine::Stretch()).gameObject();
    auto& ring = b.Image(overlay, "Ring", engine::Color::White(), engine::Centered(TRANSITION_SCENE_RING_SIDE, TRANSITION_SCENE_RING_SIDE));
    ring.SetArt(art::SpinnerRing(), {Theme::Primary});
    ring.SetRaycastTarget(false);
    ring.gameObject().AddComponent<engine::Spinner>();
    auto& animator = overlay.AddComponent<engine::Animator>();
    animator.SetController(TransitionAnimatorController());
    auto& fade = overlay.AddComponent<TransitionFade>();
    fade.animator = &animator;
    fade.group = &overlay.AddComponent<engine::CanvasGroup>();
    fade.group->SetAlpha(0);
    auto& transition = overlay.AddComponent<TransitionAnimation>();
    transition.transitionAnimator = &animator;
    fade.transition = &transition;
    auto& loader = b.Object("LevelLoader").AddComponent<LevelLoader>();
    loader.zarvoAnimator = &transition;
    fade.loader = &loader;
}

}  // namespace game
