/*
 * Chooses the wheel's wording by reward kind and amount, and works out the turning of a spin. A
 * draw of turns and segment goes through TargetFor to become a length and an end angle, which
 * SpinMotion eases towards from the present rotation. Angles are counted clockwise inside the
 * motion and negated on the way out, because the engine's rotation is counter-clockwise.
 */
#include "src/home/spin/SpinWheelRules.h"

#include <fmt/format.h>

#include <cmath>

namespace game::SpinWheelRules {

// The plural starts at two: 3 reads BUY 3 SPINS and 1 reads BUY 1 SPIN. The colour tags wrap the
// number alone.
std::string BuyLabel(bool vipWheel, int noOfSpins) {
    const char* colour = vipWheel ? "#FFFFFFFF" : "#FFC500FF";
    return fmt::format("BUY <color={0}>{1}</color> {2}", colour, noOfSpins, noOfSpins >= 2 ? "SPINS" : "SPIN");
}

std::string BuyConfirmation(int noOfSpins, int buyPrice) {
    // Anything below two takes the single-spin question, where the 1 is fixed text and noOfSpins
    // is not printed.
    if (noOfSpins > 1)
        return fmt::format("Do you want to buy <color=#FFC300FF>{0}</color> spins for <color=#FFC300FF>{1}</color> coins?",
                           noOfSpins, buyPrice);
    return fmt::format("Do you want to buy <color=#FFC300FF>1</color> spin for <color=#FFC300FF>{0}</color> coins", buyPrice);
}

std::string SegmentLabel(CommonRewardType kind, int value) {
    // Only exactly 1 is singular here, so zero reads 0 COINS.
    const bool one = value == 1;
    const char* name = nullptr;
    switch (kind) {
        case CommonRewardType::XP: name = "XP"; break;
        case CommonRewardType::HardCovers: name = one ? "HARD COVER" : "HARD COVERS"; break;
        case CommonRewardType::Sleeves: name = one ? "SLEEVE" : "SLEEVES"; break;
        case CommonRewardType::VIP: name = one ? "VIP HOUR" : "VIP HOURS"; break;
        case CommonRewardType::FreeSpin: name = one ? "FREE SPIN" : "FREE SPINS"; break;
        case CommonRewardType::Coins: name = one ? "COIN" : "COINS"; break;
        case CommonRewardType::Box:
        case CommonRewardType::PhysicalBox: name = one ? "BOX" : "BOXES"; break;
        case CommonRewardType::Pack: name = one ? "PACK" : "PACKS"; break;
        default: name = "REWARD"; break;
    }
    return fmt::format("{0} {1}", value, name);
}

std::optional<std::string> PopUpText(CommonRewardType kind, int count) {
    // Unlike SegmentLabel, zero counts as singular here and reads 0 COIN.
    const bool many = count > 1;
    switch (kind) {
        case CommonRewardType::Coins: return fmt::format("{0}{1}", count, many ? " COINS" : " COIN");
        case CommonRewardType::HardCovers: return fmt::format("{0} HARD COVERS", count);
        case CommonRewardType::Sleeves: return fmt::format("{0}{1}", count, many ? " SLEEVES" : " SLEEVE");
        case CommonRewardType::FreeSpin: return fmt::format("{0}{1}", count, many ? " SPINS" : " SPIN");
        default: return std::nullopt;
    }
}

std::string RewardEmoji(CommonRewardType kind) {
    switch (kind) {
        case CommonRewardType::XP: return "\xe2\xad\x90";                  // star
        case CommonRewardType::Coins: return "\xf0\x9f\xaa\x99";          // coin
        case CommonRewardType::Pack: return "\xf0\x9f\x8e\xb4";           // flower playing cards
        case CommonRewardType::Box:
        case CommonRewardType::PhysicalBox: return "\xf0\x9f\x93\xa6";    // package
        case CommonRewardType::HardCovers: return "\xf0\x9f\x9b\xa1";     // shield
        case CommonRewardType::Sleeves: return "\xf0\x9f\x83\x8f";        // joker card
        case CommonRewardType::Cards: return "\xf0\x9f\x83\x8f";
        case CommonRewardType::VIP: return "\xf0\x9f\x91\x91";            // crown
        case CommonRewardType::FreeSpin: return "\xf0\x9f\x8e\xa1";       // ferris wheel
        default: return "\xf0\x9f\x8e\x81";                               // wrapped gift
    }
}

SpinButtons ButtonsFor(int spins, bool vipWheel, bool userVip) {
    // A user without VIP gets Spin on the VIP wheel even with no spins left, so Buy appears there
    // only for VIP users.
    if (spins > 0 || (vipWheel && !userVip)) return SpinButtons::Spin;
    return SpinButtons::Buy;
}

SpinTarget TargetFor(int turns, int index) {
    return {static_cast<float>(turns) * SECONDS_PER_TURN, static_cast<float>(turns * 360 - index * SEGMENT_DEGREES)};
}

float Normalised(float rotation) {
    // fmod keeps the sign of its input: -1710 gives -270, which the next line lifts to 90.
    const float r = std::fmod(rotation, 360.0f);
    return r < 0 ? r + 360.0f : r;
}

SpinMotion::SpinMotion(float rotation, SpinTarget target, engine::Ease curve)
    : _target(target), _curve(curve), _start(-Normalised(rotation)), _travel(target.maxAngle - _start) {}

float SpinMotion::Rotation() const {
    // Once the time is up the exact stop is returned, so neither a late frame nor rounding in the
    // curve can shift the drawn segment.
    if (Done()) return FinalRotation();
    const float u = _target.time > 0 ? _timer / _target.time : 1.0f;
    return -(_start + _travel * engine::Evaluate(_curve, u));
}

}  // namespace game::SpinWheelRules
