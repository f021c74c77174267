#pragma once

#include "src/model/BaseResponse.h"
#include "src/base/JsonRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

// The kind of a card by its insert set and print run.
enum class ECardType { Base = 0, LimitedInsert = 1, UnLimitedInsert = 2, BaseLimited = 3 };

// One lock on one copy; source_type holds "trade", "auction" or "contest".
struct LockCardId {
    std::string card_id;
    std::string source_type;
};

JSON_RECORD(LockCardId, card_id, source_type)

struct SameCardInfo;

// The one record of a card: the catalogue data of a design, the data of one owned copy and
// the aggregates of a list row standing for several copies. Members are in the order the
// record is written.
struct Card {
    static constexpr char BASE_CARD_TYPE[] = "base";
    static constexpr char UNLIMITED_CARD_LIMIT[] = "99999";

    // Derived values.
    int CardCount() const;
    ECardType CardType() const;
    bool IsKeepSafe() const;
    std::string LockedUnder() const;
    std::string CardDateTime() const;
    // _id, else card_id; the first value found is kept, later changes of either do not move it.
    std::string CardId() const;
    std::string Card_Full_Name() const;
    std::string PlayerPosition() const;

    // Replaces sameCards with a copy of the fields a picker needs of each of cards, in order.
    void SetSameCardInfo(const std::vector<Card>& cards);
    // The first card_count entries of sameCards, each carrying the row's card_count.
    std::vector<Card> GetSameCards() const;
    Card GetSameCard(SameCardInfo info) const;

    std::string id;
    std::string _id;
    std::string card_id;
    std::string image_url;
    std::string thumb_image_url;
    std::string group_id;
    std::string collection_id;
    std::string group_name;
    std::string card_limit;  // decimal text; "99999" is unlimited
    int player_global_id = 0;
    std::string card_meta_id;
    std::string player_position;
    std::string card_name;
    std::string card_desc;
    int multiplier = 0;
    int team_id = 0;
    int speed = 0;
    int skill = 0;
    int power = 0;
    int hands = 0;
    int strength = 0;
    int card_serial_number = 0;
    int power_rank = 0;
    std::string team_name;
    int card_count = 0;
    bool haveIt = false;
    bool wishIt = false;
    std::int64_t added_on = 0;
    bool locked = false;
    std::string created_date_time;
    bool lock_status = false;
    std::string locked_under;  // "trade", "auction", "contest"; empty or "none" is unlocked
    std::string card_type;     // "base", else the insert set
    std::string player_first_name;
    std::string player_last_name;
    std::string user_id;
    std::vector<SameCardInfo> sameCards;
    bool isCardSelected = false;
    bool isDummy = false;
    bool is_video = false;
    std::string video_url;
    int card_status = 0;  // 2: the viewing user does not own the design
    bool show_case = false;
    bool keep_safe = false;
    std::vector<std::string> card_ids;
    std::string updated_date_time;
    std::vector<LockCardId> locked_card_ids;
    std::vector<std::string> keep_safe_card_ids;

private:
    mutable std::string _cardId;  // the cached CardId; not part of the JSON form
};

// One copy of a duplicate row.
struct SameCardInfo : Card {};

inline void to_json(detail::Json& json, const SameCardInfo& card);
inline void from_json(const detail::Json& json, SameCardInfo& card);

JSON_RECORD(Card, id, _id, card_id, image_url, thumb_image_url, group_id, collection_id, group_name, card_limit,
            player_global_id, card_meta_id, player_position, card_name, card_desc, multiplier, team_id, speed, skill,
            power, hands, strength, card_serial_number, power_rank, team_name, card_count, haveIt, wishIt, added_on,
            locked, created_date_time, lock_status, locked_under, card_type, player_first_name, player_last_name,
            user_id, sameCards, isCardSelected, isDummy, is_video, video_url, card_status, show_case, keep_safe,
            card_ids, updated_date_time, locked_card_ids, keep_safe_card_ids)

inline void to_json(detail::Json& json, const SameCardInfo& card) { to_json(json, static_cast<const Card&>(card)); }
inline void from_json(const detail::Json& json, SameCardInfo& card) { from_json(json, static_cast<Card&>(card)); }

// The position group of a league position code: "QB", "RB", "REC", "TE", "DEF", else "K".
std::string PlayerPositionGroup(const std::string& player_position);
// First and last name when both are there, else cardName.
std::string CardFullName(const std::string& firstName, const std::string& lastName, const std::string& cardName);

// A card design as the catalogue lists it (card_limit is a number here).
struct MetaCards {
    std::string Card_Full_Name() const { return CardFullName(player_first_name, player_last_name, card_name); }
    std::string PlayerPosition() const { return PlayerPositionGroup(player_position); }

    int player_global_id = 0;
    std::string card_name;
    std::string card_desc;
    std::string card_type;
    int multiplier = 0;
    std::string abs_asset_view_copy_url;
    int card_limit = 0;
    std::string group_id;
    std::string group_name;
    std::string album_id;
    std::string album_name;
    std::string collection_id;
    std::string collection_name;
    int team_id = 0;
    std::string team_name;
    std::string player_position;
    std::string created_date_time;
    int group_cards_count = 0;
    std::string group_reward_type;
    std::string group_reward_value;
    std::string card_meta_id;
    std::string image_url;
    std::string thumb_image_url;
    std::string player_first_name;
    std::string player_last_name;
    int speed = 0;
    int skill = 0;
    int power = 0;
    int hands = 0;
    int strength = 0;
    bool haveIt = false;
    bool wishIt = false;
    bool isDummy = false;
    bool isCardSelected = false;
    std::string video_url;
    bool is_video = false;
};

JSON_RECORD(MetaCards, player_global_id, card_name, card_desc, card_type, multiplier, abs_asset_view_copy_url,
            card_limit, group_id, group_name, album_id, album_name, collection_id, collection_name, team_id, team_name,
            player_position, created_date_time, group_cards_count, group_reward_type, group_reward_value, card_meta_id,
            image_url, thumb_image_url, player_first_name, player_last_name, speed, skill, power, hands, strength,
            haveIt, wishIt, isDummy, isCardSelected, video_url, is_video)

// A catalogue row as a card record with one copy.
Card CreateCardModelFromNeedCards(const MetaCards& meta);

struct CardsList {
    std::vector<Card> cards;
};

JSON_RECORD(CardsList, cards)

// The reply of the card lists.
struct UserCardResponse : BaseResponse {
    std::vector<Card> data;
};

JSON_RECORD(UserCardResponse, status, message, timestamp, data)

// A card-list reply read straight from its text (CardReplyReader.cpp), the fast way: the very
// record the JSON tree would give, or nothing where the text is left to the tree (broken text
// and the rare forms the reader does not take itself). The reply handling finds it by its type.
std::optional<UserCardResponse> ReadReplyText(std::string_view text, std::type_identity<UserCardResponse>);
// The reply as TryParseRecord gives it, read the fast way where it can be.
std::optional<UserCardResponse> ParseUserCardResponse(std::string_view text);

// The reply of the card-hunter card lock.
struct LockedCardResponseModel {
    int status = 0;
    std::string message;
    Card data;
    std::int64_t timestamp = 0;
};

JSON_RECORD(LockedCardResponseModel, status, message, data, timestamp)

// The two players' cards of a pack-war battle.
struct Cards {
    std::vector<Card> user_one_cards;
    std::vector<Card> user_two_cards;
};

JSON_RECORD(Cards, user_one_cards, user_two_cards)

// Helpers over a list of cards; an absent list gives an absent result.
struct CardsListExtensions {
    static std::optional<std::vector<std::string>> GetCardIds(const std::optional<std::vector<Card>>& cards);
    static std::optional<std::vector<std::string>> GetCardMetaIds(const std::optional<std::vector<Card>>& cards);
};

}  // namespace game
