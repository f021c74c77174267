#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/NotCopied.h"

#include <memory>
#include <random>

namespace engine {
class AnimatorController;
class Image;
}  // namespace engine

namespace game {

// The goal of kick-tac-toe: the target cell, the goal's animations (triggers "Hit", "Miss",
// "TimeOut", "Streak" and the bool "Reset") and the sounds of each result. The screen tells
// it what happened; it shows and plays it.
class TicTacGamePlay : public engine::Behaviour {
public:
    static constexpr float STREAK_DELAY = 0.5f;
    static constexpr float RESET_DELAY = 0.2f;   // before the highlight after the ball is back
    static constexpr float RESET_HOLD = 1.3f;    // how long the highlight holds

    // The goal's animations as the template plays them.
    static std::shared_ptr<const engine::AnimatorController> GoalClips();

    // Play starts: the animations run, a new target, the highlight sound.
    void GameStart();
    // A new target cell, 1 to 9, drawn uniformly (the last one may come again).
    int SwitchTargetMarker();
    void CorretTargetHit(int streakvalue);
    void MissTargetHit();
    void TimerOverMiss();
    // The ball is back: the goal lights up again for the next kick.
    void Reset();
    int TargetMarkerval = 5;

    // Set by the template.
    engine::Ref<engine::Animator> GoalPostAnimatorContorllers;
    engine::Ref<engine::Image> net;          // flashes with each result
    engine::Ref<engine::GameObject> TargetMarker;

protected:
    void Start() override;

private:
    void Flash(const engine::AnimationEvent& event);
    void StreakAnimation();

    std::mt19937 _random{std::random_device{}()};
    engine::detail::NotCopied<engine::Subscription> _flash;
};

}  // namespace game
