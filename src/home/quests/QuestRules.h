#pragma once

#include "src/base/ClockCountdown.h"
#include "src/home/quests/QuestData.h"
#include "src/model/Reward.h"

#include <cstdint>
#include <string>

namespace game {

// How a quest cell counts down: hours (may pass 23), minutes and seconds, one second a tick.
struct QuestCountdown : ClockCountdown {
    // From whole seconds left.
    static QuestCountdown From(std::int32_t remaining) { return {ClockCountdown::From(remaining)}; }
    // "05:29:59" under a day, else " 1 DAY", " 1 DAY 6 HOURS", " 2 DAYS", " 2 DAYS 2 HOURS"
    // (day texts start with a blank; an hour or less beyond whole days is left out).
    std::string Text() const;
};

// A quest's look and destination by its type.
struct QuestLook {
    const char* sprite;     // the picture's resource name
    const char* glyph;      // the icon drawn in its place (Icons.h)
    bool large;             // pack and box pictures: 130 x 130, no frame
    const char* deepLink;   // the payload type that leads to the activity
};
QuestLook QuestLookOf(QuestType type);

// "3/3" for 5 of 3: the progress never passes the target.
std::string QuestCountText(const QuestData& quest);
// The text of a reward line in the quest pop-up; empty for kinds shown by their icon only.
std::string QuestRewardText(const QuestReward& reward);
// VIP hours: "24 HOURS OF VIP", "1 DAYS 12 HOURS OF VIP", "3 DAYS OF VIP".
std::string VipRewardText(int hours);

}  // namespace game

namespace game {

// The text in upper case (ASCII letters), as the reward screens show names.
std::string LowerCase(std::string text);
// The icon glyph drawn for a reward kind where its picture would be (Icons.h).
const char* RewardGlyph(CommonRewardType type);

}  // namespace game
