/*
 * Places the ball for a new start and carries out its moves, with sounds and colours timed to the
 * movement. MoveBall records the target and the type; after a short delay StartBall reads them
 * back and runs the tween. The front image is tinted when the move starts and the one behind it on
 * landing, when a jackpot yard also sets off the touchdown sounds.
 */
#include "src/minigames/mysterybox/MysteryBallAnimationHandler.h"

#include "src/core/GameServices.h"
#include "src/ui/Theme.h"

#include "engine/anim/Tweens.h"
#include "engine/tasks/TaskScheduler.h"

namespace game {

namespace {

constexpr engine::Color SILVER = Theme::TextMuted;

}  // namespace

void MysteryBallAnimationHandler::Tint(engine::Image* image, int type) const {
    if (!image) return;
    image->SetColor(type == 1 ? Theme::Coin : type == 2 ? SILVER : Theme::Danger);
}

void MysteryBallAnimationHandler::SetBallInitial(float posY, int type) {
    auto& rect = transform();
    // A move still running would go on pulling the ball away from the height set here.
    engine::Tweens::Kill(rect);
    rect.SetAnchoredPosition({rect.anchoredPosition().x, posY});
    currentLevelType = type;
    if (icon1) icon1->SetColor(SILVER);
    if (icon2) icon2->SetColor(SILVER);
}

void MysteryBallAnimationHandler::MoveBall(float posY, int type, int currentLevel) {
    currentLevelType = type;
    // The ball comes to rest margin above the given height: with the default 20, -164 becomes
    // -144.
    yPos = posY + margin;
    // Other types leave both flags as they were; Tint paints them red.
    if (type >= 0 && type <= 2) {
        isSafeLevel = type == 2;
        isJaskpotLevel = type == 1;
    }
    GameServices::Current().PlaySound(ESoundEffect::mysterybox_ball_move);
    // The first move of a game has no lift-off particles; both start the move shortly after.
    engine::Invoke(*this, "StartBall", currentLevel == 50 ? 0.0f : 0.2f, [this] { StartBall(); });
}

void MysteryBallAnimationHandler::StartBall() {
    Tint(icon2.get(), currentLevelType);
    if (currentLevelType == 1) GameServices::Current().PlaySound(ESoundEffect::mysterybox_golden_ball);
    auto& rect = transform();
    engine::Tweens::MoveAnchored(rect, {rect.anchoredPosition().x, yPos}, 0.3f).OnComplete([self = engine::Ref(this)] {
        if (!self) return;
        self->Tint(self->icon1.get(), self->currentLevelType);
        if (self->isJaskpotLevel) self->TouchDownSound();
    });
}

void MysteryBallAnimationHandler::TouchDownSound() {
    GameServices::Current().PlaySound(ESoundEffect::mysterybox_jackpot_yard);
    GameServices::Current().PlaySound(ESoundEffect::mysterybox_ItsATouchdown);
}

}  // namespace game
