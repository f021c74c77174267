/*
 * Shows and sounds what became of a kick, and draws the target cell, whose number the panel reads
 * back. The panel's calls set triggers and a bool on the animator; the states these start raise
 * GoalFlash events, and Flash turns each event's kind into a colour on the net. A result's look is
 * thus spread over the calls, GoalClips and FlashColour, which must agree on the same strings.
 */
#include "src/minigames/kicktactoe/TicTacGamePlay.h"

#include "src/core/GameServices.h"
#include "src/minigames/kicktactoe/KickTacToeRules.h"
#include "src/ui/Theme.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Image.h"

#include <string>

namespace game {

namespace {

using Mode = engine::AnimatorConditionMode;
const std::string ANY(engine::AnimatorController::ANY_STATE);

// The goal's rest tint and each result's flash.
constexpr engine::Color NET_REST = {1, 1, 1, 1};

engine::Color FlashColour(const std::string& kind) {
    if (kind == "Hit") return Theme::Success;
    if (kind == "Streak") return Theme::Coin;
    if (kind == "Highlight") return Theme::Accent;
    // Miss and TimeOut end here, as does any kind not named above.
    return Theme::Danger;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> TicTacGamePlay::GoalClips() {
    static const std::shared_ptr<const engine::AnimatorController> clips = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Idle", 1, true});
        for (const char* name : {"Hit", "Miss", "TimeOut"}) c->AddState({name, 1.0f, false, 1, {{0, "GoalFlash", name}}});
        c->AddState({"Streak", 1.2f, false, 1, {{0, "GoalFlash", "Streak"}}});
        c->AddState({"Highlight", 1.3f, true, 1, {{0, "GoalFlash", "Highlight"}}});
        c->AddTrigger("Hit").AddTrigger("Miss").AddTrigger("TimeOut").AddTrigger("Streak").AddBool("Reset");
        for (const char* name : {"Hit", "Miss", "TimeOut", "Streak"}) {
            // A result can cut off whatever is playing: Streak comes half a second after Hit,
            // whose state has a length of 1.
            c->AddTransition({ANY, name, {{Mode::If, name}}});
            c->AddTransition({name, "Idle", {}, true, 1});
        }
        // Highlight starts from Idle only, so a result still playing runs out first, and it lasts
        // while the bool stays true.
        c->AddTransition({"Idle", "Highlight", {{Mode::If, "Reset"}}});
        c->AddTransition({"Highlight", "Idle", {{Mode::IfNot, "Reset"}}});
        return c;
    }();
    return clips;
}

void TicTacGamePlay::Start() {
    if (GoalPostAnimatorContorllers)
        _flash.value = GoalPostAnimatorContorllers->RegisterEvent("GoalFlash", [this](const engine::AnimationEvent& event) { Flash(event); });
}

void TicTacGamePlay::GameStart() {
    if (GoalPostAnimatorContorllers) GoalPostAnimatorContorllers->SetEnabled(true);
    SwitchTargetMarker();
    GameServices::Current().PlaySound(ESoundEffect::MiniGames_GridHighlight);
}

int TicTacGamePlay::SwitchTargetMarker() {
    TargetMarkerval = KickTacToeRules::NextTarget(_random);
    return TargetMarkerval;
}

void TicTacGamePlay::CorretTargetHit(int streakvalue) {
    if (GoalPostAnimatorContorllers) GoalPostAnimatorContorllers->SetTrigger("Hit");
    GameServices::Current().PlaySound(ESoundEffect::MiniGames_GridHit);
    // At a streak of 3 the Hit trigger fires now and Streak 0.5 seconds later, so the plain hit
    // shows first; at 4 there is just the hit.
    if (KickTacToeRules::IsStreakMilestone(streakvalue)) engine::Invoke(*this, "StreakAnimation", STREAK_DELAY, [this] { StreakAnimation(); });
}

void TicTacGamePlay::MissTargetHit() {
    if (GoalPostAnimatorContorllers) GoalPostAnimatorContorllers->SetTrigger("Miss");
    GameServices::Current().PlaySound(ESoundEffect::MiniGames_GridMiss);
}

void TicTacGamePlay::TimerOverMiss() {
    if (GoalPostAnimatorContorllers) GoalPostAnimatorContorllers->SetTrigger("TimeOut");
    GameServices::Current().PlaySound(ESoundEffect::MiniGames_GridMiss);
}

void TicTacGamePlay::StreakAnimation() {
    if (GoalPostAnimatorContorllers) GoalPostAnimatorContorllers->SetTrigger("Streak");
    GameServices::Current().PlaySound(ESoundEffect::MiniGames_OnStreak);
}

void TicTacGamePlay::Reset() {
    // Drops a highlight still pending: its ResetOff would otherwise switch the new one off too
    // early. The hold is scheduled from within ResetOn, so the bool is on from 0.2 to 1.5 seconds
    // after this call.
    engine::CancelInvoke(*this, "ResetOn");
    engine::CancelInvoke(*this, "ResetOff");
    engine::Invoke(*this, "ResetOn", RESET_DELAY, [this] {
        if (GoalPostAnimatorContorllers) GoalPostAnimatorContorllers->SetBool("Reset", true);
        GameServices::Current().PlaySound(ESoundEffect::MiniGames_GridHighlight);
        engine::Invoke(*this, "ResetOff", RESET_HOLD, [this] {
            if (GoalPostAnimatorContorllers) GoalPostAnimatorContorllers->SetBool("Reset", false);
        });
    });
}

void TicTacGamePlay::Flash(const engine::AnimationEvent& event) {
    if (!net) return;
    // A fade still running would go on pulling the colour to NET_REST under the new flash.
    engine::Tweens::Kill(*net);
    net->SetColor(FlashColour(event.stringParameter));
    engine::Tweens::Color(*net, NET_REST, 0.6f);
    if (event.stringParameter == "Streak") {
        engine::Tweens::Kill(net->transform());
        net->transform().SetLocalScale({1.08f, 1.08f, 1});
        engine::Tweens::Scale(net->transform(), {1, 1, 1}, 0.5f);
    }
}

}  // namespace game
