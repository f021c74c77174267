/*
 * Converts in both directions between the builder's pick lists and the named slots of a team body,
 * and formats three short labels. Lock reads each list by index and copies the cards found into
 * slots, while Load walks the slots and appends their cards to the lists. A slot with an empty
 * card_id counts as empty in Load and in CaptainOrder, so the three agree on what a missing pick
 * looks like. Nothing is kept between calls.
 */
#include "src/contest/builder/TeamSlots.h"

#include "src/model/CardPositions.h"

#include <utility>

namespace game::TeamSlots {

namespace {

// The result points into the pick list itself, so it holds only until that list changes. An index
// past the end gives null: with one "RB" pick, n = 1 finds no card.
const Card* Nth(const TeamPicks& picks, const char* code, std::size_t n) {
    const auto& list = picks.List(code);
    return n < list.size() ? &list[n] : nullptr;
}

// A null card leaves the slot as the new body made it, which is how a partly filled team is
// locked.
void Fill(Position& slot, const Card* card) {
    if (card) slot = SlotFromCard(*card);
}

}  // namespace

// Stats, ids and times that are numbers on the card become decimal text in the slot, so a speed of
// 87 is stored as "87".
Position SlotFromCard(const Card& card) {
    Position slot;
    slot.card_id = card.card_id;
    slot.card_meta_id = card.card_meta_id;
    slot.player_position = card.player_position;
    slot.player_global_id = std::to_string(card.player_global_id);
    slot.thumb_image_url = card.thumb_image_url;
    slot.team_id = card.team_id;
    slot.multiplier = card.multiplier;
    slot.player_name = card.Card_Full_Name();
    slot.speed = std::to_string(card.speed);
    slot.skill = std::to_string(card.skill);
    slot.power = std::to_string(card.power);
    slot.power_rank = std::to_string(card.power_rank);
    slot.strength = std::to_string(card.strength);
    slot.hands = std::to_string(card.hands);
    slot.team_name = card.team_name;
    slot.card_serial_number = std::to_string(card.card_serial_number);
    slot.card_limit = card.card_limit;
    slot.image_url = card.image_url;
    slot.collection_id = card.collection_id;
    slot.group_id = card.group_id;
    slot.player_first_name = card.player_first_name;
    slot.player_last_name = card.player_last_name;
    slot.added_on = std::to_string(card.added_on);
    slot.card_name = card.card_name;
    // captain and locked stay false: the captain screen picks the captain.
    return slot;
}

CreateTeamBody Lock(const TeamPicks& picks, const ContestData& contest, const Owner& owner) {
    CreateTeamBody body;
    body.contest_id = contest.contest_id;
    body.season_id = contest.season_id;
    body.user_id = owner.user_id;
    body.user_nick_name = owner.user_nick_name;
    body.user_image_url = owner.user_image_url;
    body.vip = owner.vip;
    Fill(body.defense, Nth(picks, "DEF", 0));
    Fill(body.flex, Nth(picks, "FLEX", 0));
    Fill(body.kicker, Nth(picks, "K", 0));
    Fill(body.tight_end, Nth(picks, "TE", 0));
    Fill(body.quarter_back, Nth(picks, "QB", 0));
    Fill(body.running_back1, Nth(picks, "RB", 0));
    // The second slot takes index 1 of the same list. A lone running back always lands in
    // running_back1.
    Fill(body.running_back2, Nth(picks, "RB", 1));
    Fill(body.wide_receiver1, Nth(picks, "WR", 0));
    Fill(body.wide_receiver2, Nth(picks, "WR", 1));
    return body;
}

void Load(TeamPicks& picks, const CreateTeamBody& team,
          const std::function<void(const Card&, const std::string& code)>& added) {
    // Slot 1 stands before slot 2 for both WR and RB, so a full pair keeps its order through Load
    // and a later Lock.
    const std::pair<const Position*, const char*> order[] = {
        {&team.defense, "DEF"},        {&team.kicker, "K"},          {&team.tight_end, "TE"},
        {&team.flex, "FLEX"},          {&team.quarter_back, "QB"},   {&team.wide_receiver1, "WR"},
        {&team.wide_receiver2, "WR"},  {&team.running_back1, "RB"},  {&team.running_back2, "RB"}};
    for (const auto& [slot, code] : order) {
        // Empty slots leave no gap: a team with only running_back2 filled puts that card at index
        // 0 of "RB", and Lock would then write it to running_back1.
        if (slot->card_id.empty()) continue;
        Card card;
        CardPositions::ConvertPositionToCard(card, *slot);
        // The card is appended to whatever the list already holds, and it is in the list before
        // added runs.
        picks.List(code).push_back(card);
        if (added) added(card, code);
    }
}

// The pointers lead into team, so a change made through them changes the team, and they must not
// outlive it.
std::vector<Position*> CaptainOrder(CreateTeamBody& team) {
    std::vector<Position*> filled;
    for (Position* slot : {&team.quarter_back, &team.running_back1, &team.running_back2, &team.wide_receiver1,
                           &team.wide_receiver2, &team.tight_end, &team.defense, &team.kicker, &team.flex})
        if (!slot->card_id.empty()) filled.push_back(slot);
    return filled;
}

// Only exactly 1 is singular, so 0 gives "0 GAMES".
std::string GamesText(std::size_t games) { return games == 1 ? "1 GAME" : std::to_string(games) + " GAMES"; }

std::string InstructionText(const std::string& code) {
    return "SELECT MAX  " + std::to_string(TeamPicks::MaxCardsOf(code)) + "  " + code;
}

std::string MultiplierText(int multiplier) { return std::to_string(multiplier) + "x"; }

}  // namespace game::TeamSlots
