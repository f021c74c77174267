/*
 * Derives what the rest of the program asks of a card from its raw fields: kind, count, lock, id,
 * name and position group. A list row can stand for several copies, so several answers weigh the
 * row's own fields against its lists of copies, ids and locks. SetSameCardInfo fills the row's
 * copies, and GetSameCards and GetSameCard hand them back as full cards bearing the row's count.
 * Catalogue designs are turned into the same Card record, so both kinds can be handled alike.
 */
#include "src/model/Card.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace game {

namespace {

// The server text for an unlocked card; LockedUnder turns it into an empty string, so callers test
// for one form only.
constexpr char NO_LOCK[] = "none";

struct PositionGroup {
    std::string_view group;
    std::vector<std::string_view> codes;
};

// Exact, case-sensitive codes; "RS" alone is defensive while "WR/RS" receives.
const std::array<PositionGroup, 5>& PositionGroups() {
    // Built once, on the first call; the views point at string literals, which live as long as the
    // program.
    static const std::array<PositionGroup, 5> groups{{
        {"QB", {"QB"}},
        {"RB", {"RB", "HB", "H/B", "H/B/T", "FB", "FB/RB", "RB/ST"}},
        {"REC", {"REC", "WR", "WR/RS", "WR/KR", "WR/RB", "WR/CB", "WR/PR"}},
        {"TE", {"TE", "TEW", "TE/DT", "TE/LS", "TE/FB"}},
        {"DEF", {"DEF", "DE",  "DT",   "DL",    "NT",    "ILB", "MLB", "OLB", "LB", "DE/LB", "LB/DE",
                 "DB",  "CB",  "CB/RS", "CB/S", "S",     "SS",  "FS",  "SAF", "RS", "L"}},
    }};
    return groups;
}

// Reads one text member, chosen by member pointer, from each card. The result has the order and
// length of the input, with empty and repeated values kept.
template <typename Record>
std::optional<std::vector<std::string>> Pick(const std::optional<std::vector<Card>>& cards, Record field) {
    // An absent list stays absent, while an empty list gives an empty list.
    if (!cards) return std::nullopt;
    std::vector<std::string> ids;
    ids.reserve(cards->size());
    for (const Card& card : *cards) ids.push_back(card.*field);
    return ids;
}

}  // namespace

std::string PlayerPositionGroup(const std::string& player_position) {
    for (const PositionGroup& entry : PositionGroups()) {
        if (std::find(entry.codes.begin(), entry.codes.end(), player_position) != entry.codes.end()) {
            return std::string(entry.group);
        }
    }
    // Every code outside the table ends here: "K" and "P", but also an empty text or a lower-case
    // "qb".
    return "K";
}

std::string CardFullName(const std::string& firstName, const std::string& lastName, const std::string& cardName) {
    // Both parts are required; with only a last name the result is cardName, not half a name.
    if (!firstName.empty() && !lastName.empty()) return firstName + " " + lastName;
    return cardName;
}

// At least 1 in every case: a card_count of 0 with three card_ids gives 3, and with one or no id
// gives 1. A card_count above 1 wins over the ids.
int Card::CardCount() const {
    if (card_count > 1) return card_count;
    return card_ids.size() >= 2 ? static_cast<int>(card_ids.size()) : 1;
}

// Both tests compare text exactly. A "base" card with limit "500" is BaseLimited, one with "99999"
// is Base, and an empty limit counts as limited.
ECardType Card::CardType() const {
    const bool base = card_type == BASE_CARD_TYPE;
    const bool unlimited = card_limit == UNLIMITED_CARD_LIMIT;
    if (!base) return unlimited ? ECardType::UnLimitedInsert : ECardType::LimitedInsert;
    return unlimited ? ECardType::Base : ECardType::BaseLimited;
}

// A row counts as kept safe as soon as one of its copies is listed.
bool Card::IsKeepSafe() const { return keep_safe || !keep_safe_card_ids.empty(); }

// Looks in three places, and the first that applies decides: the lock list, then the copies, then
// the row's own text.
std::string Card::LockedUnder() const {
    if (!locked_card_ids.empty()) return locked_card_ids.front().source_type;
    // A single entry is no duplicate row, so it is skipped and the row's own locked_under is used.
    if (sameCards.size() > 1) {
        for (const SameCardInfo& copy : sameCards) {
            if (copy.lock_status) return copy.locked_under;
        }
        // With several copies and none locked the answer is unlocked, even if the row's own
        // locked_under holds a text.
        return "";
    }
    return locked_under == NO_LOCK ? "" : locked_under;
}

std::string Card::CardDateTime() const { return updated_date_time.empty() ? created_date_time : updated_date_time; }

std::string Card::CardId() const {
    // While both ids are empty nothing is cached, so a later call looks again. Copying a card
    // copies the cached id too.
    if (_cardId.empty()) _cardId = _id.empty() ? card_id : _id;
    return _cardId;
}

std::string Card::Card_Full_Name() const { return CardFullName(player_first_name, player_last_name, card_name); }

std::string Card::PlayerPosition() const { return PlayerPositionGroup(player_position); }

// Fields not listed here keep their defaults in the copies. These include card_count, keep_safe
// and the lock and keep-safe id lists, so LockedUnder on a copy rests on locked_under alone.
void Card::SetSameCardInfo(const std::vector<Card>& cards) {
    sameCards.clear();
    sameCards.reserve(cards.size());
    for (const Card& card : cards) {
        SameCardInfo info;
        info.card_id = card.card_id;
        info._id = card._id;
        info.card_meta_id = card.card_meta_id;
        info.player_first_name = card.player_first_name;
        info.player_last_name = card.player_last_name;
        info.card_name = card.card_name;
        info.team_id = card.team_id;
        info.team_name = card.team_name;
        info.player_position = card.player_position;
        info.image_url = card.image_url;
        info.thumb_image_url = card.thumb_image_url;
        info.player_global_id = card.player_global_id;
        info.multiplier = card.multiplier;
        info.speed = card.speed;
        info.skill = card.skill;
        info.power = card.power;
        info.hands = card.hands;
        info.strength = card.strength;
        info.power_rank = card.power_rank;
        info.haveIt = card.haveIt;
        info.wishIt = card.wishIt;
        info.lock_status = card.lock_status;
        info.locked_under = card.locked_under;
        info.card_serial_number = card.card_serial_number;
        info.card_limit = card.card_limit;
        info.created_date_time = card.created_date_time;
        info.card_type = card.card_type;
        info.is_video = card.is_video;
        info.video_url = card.video_url;
        info.group_id = card.group_id;
        info.collection_id = card.collection_id;
        sameCards.push_back(std::move(info));
    }
}

std::vector<Card> Card::GetSameCards() const {
    // A negative card_count is raised to 0 first, as the cast would turn it into a huge number.
    // With 5 entries a card_count of 3 gives 3 copies; with 2 entries a card_count of 5 gives 2.
    const std::size_t count = std::min(sameCards.size(), static_cast<std::size_t>(std::max(card_count, 0)));
    std::vector<Card> copies;
    copies.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // SameCardInfo adds no members to Card, so nothing is lost in this conversion.
        Card copy = sameCards[i];
        copy.card_count = card_count;
        copies.push_back(std::move(copy));
    }
    return copies;
}

// Takes info by value, so the caller's entry keeps its own count.
Card Card::GetSameCard(SameCardInfo info) const {
    info.card_count = card_count;
    return info;
}

// Leaves _id and card_id empty, since a design is not an owned copy; CardId therefore gives an
// empty text and card_meta_id identifies the card.
Card CreateCardModelFromNeedCards(const MetaCards& meta) {
    Card card;
    card.group_id = meta.group_id;
    card.group_name = meta.group_name;
    card.collection_id = meta.collection_id;
    card.team_id = meta.team_id;
    card.team_name = meta.team_name;
    card.player_position = meta.player_position;
    card.card_meta_id = meta.card_meta_id;
    card.image_url = meta.image_url;
    card.thumb_image_url = meta.thumb_image_url;
    card.speed = meta.speed;
    card.skill = meta.skill;
    card.power = meta.power;
    card.hands = meta.hands;
    card.strength = meta.strength;
    card.isDummy = meta.isDummy;
    card.isCardSelected = meta.isCardSelected;
    card.multiplier = meta.multiplier;
    card.player_global_id = meta.player_global_id;
    card.card_name = meta.card_name;
    card.card_desc = meta.card_desc;
    card.card_type = meta.card_type;
    card.haveIt = meta.haveIt;
    card.wishIt = meta.wishIt;
    card.created_date_time = meta.created_date_time;
    card.player_first_name = meta.player_first_name;
    card.player_last_name = meta.player_last_name;
    card.video_url = meta.video_url;
    card.is_video = meta.is_video;
    // Card keeps the limit as text; the number 99999 becomes "99999", which CardType recognises as
    // unlimited.
    card.card_limit = std::to_string(meta.card_limit);
    card.card_count = 1;
    return card;
}

// Reads card_id itself and not CardId(), so a card with only an _id yields an empty entry.
std::optional<std::vector<std::string>> CardsListExtensions::GetCardIds(const std::optional<std::vector<Card>>& cards) {
    return Pick(cards, &Card::card_id);
}

std::optional<std::vector<std::string>> CardsListExtensions::GetCardMetaIds(
    const std::optional<std::vector<Card>>& cards) {
    return Pick(cards, &Card::card_meta_id);
}

}  // namespace game
