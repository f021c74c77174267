#pragma once

#include "src/model/CommonRewardType.h"

#include "engine/anim/Ease.h"

#include <optional>
#include <string>

// The spin wheel's texts and arithmetic, apart from its screen: labels, confirmations, the
// draw's target and the motion of one spin.
namespace game::SpinWheelRules {

// Eight segments, 45 degrees each; segment i sits 45 x i degrees clockwise from the pointer.
inline constexpr int SEGMENT_DEGREES = 45;
inline constexpr int MIN_TURNS = 5;
inline constexpr int MAX_TURNS = 9;
inline constexpr float SECONDS_PER_TURN = 2.5f;
// The spin's timer runs this many times faster than the clock.
inline constexpr float TIMER_SPEED = 3;

// The buy button's label: white digits on the VIP wheel, gold on the regular one.
std::string BuyLabel(bool vipWheel, int noOfSpins);
// The question before a purchase of spins.
std::string BuyConfirmation(int noOfSpins, int buyPrice);
// A segment's label; kinds without a wording of their own read as their amount and name.
std::string SegmentLabel(CommonRewardType kind, int value);
// The reward pop-up's text; nothing for a kind whose text the template keeps.
std::optional<std::string> PopUpText(CommonRewardType kind, int count);

// The picture of a reward kind when it has no image of its own: an emoji of the reward face.
std::string RewardEmoji(CommonRewardType kind);

// What the buttons of a wheel show for the spins held.
enum class SpinButtons { Spin, Buy };
SpinButtons ButtonsFor(int spins, bool vipWheel, bool userVip);

// The spin's length (timer units) and end angle (degrees clockwise) for the draw.
struct SpinTarget {
    float time = 0;
    float maxAngle = 0;
};
SpinTarget TargetFor(int turns, int index);

// A rotation (counter-clockwise degrees) read in [0, 360).
float Normalised(float rotation);

// One spin from the wheel's present rotation to -maxAngle, clockwise all the way.
class SpinMotion {
public:
    SpinMotion(float rotation, SpinTarget target, engine::Ease curve);

    // The rotation to show now; call Advance after showing it.
    float Rotation() const;
    void Advance(float deltaTime) { _timer += deltaTime * TIMER_SPEED; }
    bool Done() const { return _timer >= _target.time; }
    // The stop: the drawn segment under the pointer.
    float FinalRotation() const { return -_target.maxAngle; }

private:
    SpinTarget _target;
    engine::Ease _curve = engine::Ease::OutCubic;
    float _start = 0;   // clockwise degrees at the start
    float _travel = 0;  // clockwise degrees to go
    float _timer = 0;
};

}  // namespace game::SpinWheelRules
