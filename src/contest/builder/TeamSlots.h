#pragma once

#include "src/contest/builder/TeamPicks.h"
#include "src/contest/records/ContestRecords.h"
#include "src/contest/records/ContestTeamBody.h"
#include "src/model/Card.h"
#include "src/model/Position.h"

#include <functional>
#include <string>

namespace game {

// Between the builder's pick lists and a contest team's slots, and the builder's small texts.
namespace TeamSlots {

// Who locks the team.
struct Owner {
    std::string user_id;
    std::string user_nick_name;
    std::string user_image_url;
    bool vip = false;
};

// A picked card as the slot the server stores.
Position SlotFromCard(const Card& card);
// The team of the pick lists: DEF, FLEX, K, TE, QB, RB 1 and 2, WR 1 and 2; no slot is captain.
CreateTeamBody Lock(const TeamPicks& picks, const ContestData& contest, const Owner& owner);
// A stored team into the pick lists, in the order defense, kicker, tight end, flex,
// quarterback, receivers, running backs; added hears each card with its code.
void Load(TeamPicks& picks, const CreateTeamBody& team,
          const std::function<void(const Card&, const std::string& code)>& added);
// The filled slots in the captain screen's order, with the flex slot last.
std::vector<Position*> CaptainOrder(CreateTeamBody& team);

// "1 GAME", else "{0} GAMES".
std::string GamesText(std::size_t games);
// "SELECT MAX  2  WR": two blanks each side of the number.
std::string InstructionText(const std::string& code);
// "{0}x".
std::string MultiplierText(int multiplier);

}  // namespace TeamSlots

}  // namespace game
