#include "src/core/navigation/TransitionScene.h"

#include "src/core/navigation/LevelLoader.h"
#include "src/core/navigation/TransitionAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr float OPENING_SECONDS = 0.5f;
constexpr float LOOP_SECONDS = 1.0f;
constexpr float CLOSING_SECONDS = 0.5f;
constexpr int OVERLAY_SORTING_ORDER = 100;  // above every canvas of the scenes it covers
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
    auto& overlay = b.Image(canvas, "Overlay", engine::Color::FromBytes(12, 24, 48), engine::Stretch()).gameObject();
    b.Text(overlay, "LoadingText", "LOADING", engine::Centered(600, 120)).SetColor(engine::Color::White());
    auto& animator = overlay.AddComponent<engine::Animator>();
    animator.SetController(TransitionAnimatorController());
    auto& transition = overlay.AddComponent<TransitionAnimation>();
    transition.transitionAnimator = &animator;
    auto& loader = b.Object("LevelLoader").AddComponent<LevelLoader>();
    loader.zarvoAnimator = &transition;
}

}  // namespace game
