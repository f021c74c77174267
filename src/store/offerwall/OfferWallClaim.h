#pragma once

#include "src/model/UserDetailsResponseModel.h"

#include <string>

namespace game {

// What the earn-coins panel offers to claim: the offer-wall balance and the video balance of
// the user record, and the texts of its two answers.
struct OfferWallClaim {
    static constexpr char TITLE[] = "Message";
    static constexpr char NO_REWARDS_TEXT[] =
        "No rewards to claim yet, try again later. \nWatch a video or visit offer wall to earn rewards. ";

    // The sum of both balances; a balance below 0 counts as nothing.
    static int ClaimableAmount(const UserDetailsResponseModel& user) {
        const int offerWall = user.score.offer_wall_coins > 0 ? user.score.offer_wall_coins : 0;
        const int video = user.video_ad_coins > 0 ? user.video_ad_coins : 0;
        return offerWall + video;
    }
    static std::string ClaimText(int amount) {
        return "You have " + std::to_string(amount) + " coins ready to claim! Do you want to claim now?";
    }
};

}  // namespace game
