#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/BaseResponse.h"
#include "src/model/Card.h"
#include "src/model/CommonRewardType.h"
#include "src/model/Reward.h"
#include "src/model/RewardRes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One segment of a wheel, and the reply of a claim; a card segment carries its card in the
// card members.
struct WheelRewardsData : Card {
    CommonRewardType RewardType() const { return RewardTypeOf(type, RewardLine::General); }

    int section_no = 0;
    std::string pack_display_name;
    std::int64_t next_spin_time = 0;  // in a claim reply: server seconds of the next free spins
    int value = 0;
    std::string type;
    int count = 0;
    int is_special_rew = 0;
    RewardRes reward_res;
};

inline void to_json(detail::Json& json, const WheelRewardsData& segment) {
    to_json(json, static_cast<const Card&>(segment));
    detail::WriteField(json, "section_no", segment.section_no);
    detail::WriteField(json, "pack_display_name", segment.pack_display_name);
    detail::WriteField(json, "next_spin_time", segment.next_spin_time);
    detail::WriteField(json, "value", segment.value);
    detail::WriteField(json, "type", segment.type);
    detail::WriteField(json, "count", segment.count);
    detail::WriteField(json, "is_special_rew", segment.is_special_rew);
    detail::WriteField(json, "reward_res", segment.reward_res);
}

inline void from_json(const detail::Json& json, WheelRewardsData& segment) {
    from_json(json, static_cast<Card&>(segment));
    detail::ReadField(json, "section_no", segment.section_no);
    detail::ReadField(json, "pack_display_name", segment.pack_display_name);
    detail::ReadField(json, "next_spin_time", segment.next_spin_time);
    detail::ReadField(json, "value", segment.value);
    detail::ReadField(json, "type", segment.type);
    detail::ReadField(json, "count", segment.count);
    detail::ReadField(json, "is_special_rew", segment.is_special_rew);
    detail::ReadField(json, "reward_res", segment.reward_res);
}

// One wheel.
struct Spins {
    std::string spin_wheel_id;
    int vip = 0;  // 1 for the VIP wheel
    std::vector<WheelRewardsData> spin_wheel_data;
};

JSON_RECORD(Spins, spin_wheel_id, vip, spin_wheel_data)

// The user's spins.
struct UserSpinInfo {
    int available_spins = 0;
    std::int64_t next_spin_time = 0;  // server seconds of the next free spins; 0: none pending
    std::string last_claim_id;        // the claim the server counted last; empty when it keeps none
};

JSON_RECORD(UserSpinInfo, available_spins, next_spin_time, last_claim_id)

// Both wheels, the user's spins and the price of more.
struct WheelsData {
    Spins regular;
    Spins vip;
    UserSpinInfo userSpinInfo;
    int buy_price = 0;
    int no_of_spins = 0;
};

JSON_RECORD(WheelsData, regular, vip, userSpinInfo, buy_price, no_of_spins)

struct SpinWheelDataResponse : BaseResponse {
    std::int64_t ts = 0;
    WheelsData data;
};

JSON_RECORD(SpinWheelDataResponse, status, message, timestamp, ts, data)

struct ClaimSpinRewardResponse : BaseResponse {
    std::int64_t ts = 0;
    WheelRewardsData data;
};

JSON_RECORD(ClaimSpinRewardResponse, status, message, timestamp, ts, data)

// The body of a claim of the landed segment.
struct ClaimSpinAttributes {
    int section_no = 0;
    int vip = 0;
    std::string spin_wheel_id;
    std::string claim_id;  // one per spin, the same on a repeat: the server counts a claim once
};

JSON_RECORD(ClaimSpinAttributes, section_no, vip, spin_wheel_id, claim_id)

struct ClaimSpinRewardBody {
    ClaimSpinAttributes attributes;
};

JSON_RECORD(ClaimSpinRewardBody, attributes)

}  // namespace game
