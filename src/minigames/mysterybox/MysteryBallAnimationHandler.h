#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// The ball that marks the current yard: silver at rest, red, silver or golden by the yard type
// it moves to.
class MysteryBallAnimationHandler : public engine::Behaviour {
public:
    void SetBallInitial(float posY, int type);
    void MoveBall(float posY, int type, int currentLevel);
    // The move itself, once the ball's lift-off has played.
    void StartBall();
    void TouchDownSound();

    float yPos = 0;
    float margin = 20;
    int currentLevelType = 0;
    bool isSafeLevel = false;
    bool isJaskpotLevel = false;
    // Set by the template.
    engine::Ref<engine::Image> icon1;  // the glow behind
    engine::Ref<engine::Image> icon2;  // the ball

private:
    void Tint(engine::Image* image, int type) const;
};

}  // namespace game
