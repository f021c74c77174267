/*
 * Links the rows of a line-up to position codes and to cards. A row's short name leads either to
 * its slot name or to the codes of the players that fit it, and a filled slot can be copied back
 * into a Card. The code lists are separate from those behind PlayerPositionGroup and divide
 * players differently: receivers are "WR" here and "REC" there. A new code may therefore need
 * adding in both places.
 */
#include "src/model/CardPositions.h"

#include "src/model/Card.h"
#include "src/model/Position.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace game {

namespace {

struct PositionRow {
    std::string_view row;
    std::vector<std::string_view> codes;
};

// These three lists also make up FLEX, so a code added to one of them widens that row too.
const std::vector<std::string_view> RB_CODES = {"RB", "FB", "FB/RB", "H/B", "H/B/T", "HB", "RB/ST"};
const std::vector<std::string_view> WR_CODES = {"WR", "WR/CB", "WR/KR", "WR/PR", "WR/RB", "WR/RS"};
const std::vector<std::string_view> TE_CODES = {"REC", "TE/DT", "TE/FB", "TE/LS", "TEW", "TE"};

const std::vector<std::string_view>& FilterCodes(const std::string& row) {
    static const std::vector<std::string_view> none;
    static const std::vector<std::string_view> qb = {"QB"};
    static const std::vector<std::string_view> k = {"K", "KR", "P"};
    static const std::vector<std::string_view> def = {"DE", "CB", "CB/RS", "CB/S", "DB", "DE/LB", "DL",
                                                       "DT", "FS", "ILB", "LB", "LB/DE", "MLB", "NT",
                                                       "RS", "S", "SS", "L", "OLB"};
    // Joined once, on the first call: 7 running back, 6 receiver and 6 tight end codes give 19.
    static const std::vector<std::string_view> flex = [] {
        std::vector<std::string_view> all(RB_CODES);
        all.insert(all.end(), WR_CODES.begin(), WR_CODES.end());
        all.insert(all.end(), TE_CODES.begin(), TE_CODES.end());
        return all;
    }();
    if (row == "QB") return qb;
    if (row == "RB") return RB_CODES;
    if (row == "WR") return WR_CODES;
    if (row == "TE") return TE_CODES;
    if (row == "K") return k;
    if (row == "DEF") return def;
    if (row == "FLEX") return flex;
    // An unknown row gives an empty list, so AddSelectedPosition adds nothing for it.
    return none;
}

// A whole number in text, 0 for a text that is none (a slot's numbers are texts).
template <typename T>
T ParseWhole(const std::string& text) {
    T value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // Reports failure through error instead of throwing, and accepts neither leading spaces nor a
    // plus sign.
    const auto [stop, error] = std::from_chars(first, last, value, 10);
    // The whole text must be used up: "12" gives 12, while "12a", "+5", an empty text and a number
    // too large for T give 0.
    return error == std::errc() && stop == last ? value : T{0};
}

}  // namespace

std::string CardPositions::GetPositionString(const std::string& shortForm) {
    if (shortForm == "QB") return "quarter_back";
    if (shortForm == "RB") return "running_back1";
    if (shortForm == "WR") return "wide_receiver1";
    if (shortForm == "TE") return "tight_end";
    if (shortForm == "K") return "kicker";
    if (shortForm == "DEF") return "defense";
    // Catches "FLEX" and every unknown text alike, so a mistyped row is not reported.
    return "flex";
}

// Appends without clearing or removing repeats: "TE" followed by "FLEX" leaves 25 entries, the six
// tight end codes twice. A caller wanting a fresh filter must pass an empty list.
void CardPositions::AddSelectedPosition(const std::string& row, std::vector<std::string>& codes) {
    for (std::string_view code : FilterCodes(row)) codes.emplace_back(code);
}

// Overwrites only the fields below and leaves the rest of card as it was, such as _id, card_count
// and the locks. Since CardId prefers _id, a reused card with an old _id still answers with that
// one, so start from a fresh Card.
void CardPositions::ConvertPositionToCard(Card& card, const Position& slot) {
    card.card_id = slot.card_id;
    card.card_meta_id = slot.card_meta_id;
    card.player_position = slot.player_position;
    card.thumb_image_url = slot.thumb_image_url;
    card.team_id = slot.team_id;
    card.multiplier = slot.multiplier;
    card.card_name = slot.card_name;
    card.team_name = slot.team_name;
    card.card_limit = slot.card_limit;
    card.image_url = slot.image_url;
    card.collection_id = slot.collection_id;
    card.group_id = slot.group_id;
    card.player_first_name = slot.player_first_name;
    card.player_last_name = slot.player_last_name;
    // A text that is no number becomes 0 here and in the lines below, so one bad field does not
    // stop the copy.
    card.player_global_id = ParseWhole<int>(slot.player_global_id);
    card.speed = ParseWhole<int>(slot.speed);
    card.skill = ParseWhole<int>(slot.skill);
    card.power = ParseWhole<int>(slot.power);
    card.power_rank = ParseWhole<int>(slot.power_rank);
    card.strength = ParseWhole<int>(slot.strength);
    card.hands = ParseWhole<int>(slot.hands);
    card.card_serial_number = ParseWhole<int>(slot.card_serial_number);
    // Parsed as 64 bits to match the member; as an int, a larger value would come out as 0.
    card.added_on = ParseWhole<std::int64_t>(slot.added_on);
}

}  // namespace game
