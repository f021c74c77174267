#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/BaseResponse.h"
#include "src/model/Card.h"
#include "src/model/Reward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One pack on offer or won in a pack basket.
struct MysteryPackReward {
    std::string image_url;
    std::string id;  // compared with MysteryBasket::meta_id
    int cnt = 0;
    std::string pack_name;
    std::string pack_display_name;
    int pack_price = 0;
    std::string pack_type;
};
JSON_RECORD(MysteryPackReward, image_url, id, cnt, pack_name, pack_display_name, pack_price, pack_type)

// One box of a yard: what it holds ("burst" is the fumble).
struct MysteryBasket : BaseReward {
    int is_multi = 0;
    std::string meta_id;
    int order = 0;  // 1 to 4: the box that shows it
    std::vector<MysteryPackReward> item_list;
    std::string image_url;
};
JSON_RECORD(MysteryBasket, typ, cnt, is_multi, meta_id, order, item_list, image_url)

enum class MysteryYardType { FumblePossible = 0, Jackpot = 1, Safe = 2 };

// One yard of the drive, found by its number `no` (50 down to 0).
struct MysteryLevel {
    int no = 0;
    int type = 0;  // MysteryYardType
    std::vector<MysteryBasket> baskets;
};
JSON_RECORD(MysteryLevel, no, type, baskets)

// The drive the server deals when a game is created.
struct MysteryGameData {
    std::string game_id;  // the game definition
    std::string u_id;
    std::vector<MysteryLevel> levels;
    std::string _id;  // this user's game
    int day_number = 0;
};
JSON_RECORD(MysteryGameData, game_id, u_id, levels, _id, day_number)

// One price of the continue list; coins 0 is free.
struct MysteryBoxReEntryData {
    int no_of_entry = 0;
    int coins = 0;
};
JSON_RECORD(MysteryBoxReEntryData, no_of_entry, coins)

struct MysteryBoxStatusData {
    int free_game = 0;
    int can_rentry = 0;
    int re_entry_coins = 0;
    std::int64_t free_game_time = 0;  // server seconds of the next free game
    std::vector<MysteryBoxReEntryData> rentryData;
};
JSON_RECORD(MysteryBoxStatusData, free_game, can_rentry, re_entry_coins, free_game_time, rentryData)

// One entry of the lobby's reward lists.
struct MysteryBoxJackpotRewardsData {
    // "packs" Pack, "burst" Fumble, "covers" Sleeves, "vip" VIP, anything else Coins.
    CommonRewardType Type() const;

    std::string type;
    int cnt = 0;
    std::vector<MysteryPackReward> item_list;
};
JSON_RECORD(MysteryBoxJackpotRewardsData, type, cnt, item_list)

struct MysteryBoxPack {
    std::vector<Card> cards;
};
JSON_RECORD(MysteryBoxPack, cards)

// The claim's result, of both mini-games.
struct MysteryBoxClaimData {
    std::vector<MysteryBoxPack> pack;
};
JSON_RECORD(MysteryBoxClaimData, pack)

// Request bodies, each in its {"attributes": ...} envelope.
struct MysteryCreateAttributes {
    int isFreeGame = 0;
};
JSON_RECORD(MysteryCreateAttributes, isFreeGame)

struct MysteryUpdateAttributes {
    std::string game_id;
    std::string user_id;
    int level_no = 0;
    int is_free = 0;
    std::vector<MysteryBasket> rewards;
    int max_level = 0;
    int conquered = 0;
    int re_entry = 0;
    std::string reward_type;
};
JSON_RECORD(MysteryUpdateAttributes, game_id, user_id, level_no, is_free, rewards, max_level, conquered, re_entry,
            reward_type)

struct SafeLevelRewardAttributes {
    std::string game_id;
    int yard = 0;
    std::vector<MysteryBasket> rewards;
};
JSON_RECORD(SafeLevelRewardAttributes, game_id, yard, rewards)

struct MysteryRewardClaimAttributes {
    std::string game_id;
    std::string user_id;
    int yard = 0;
    std::vector<MysteryBasket> rewards;
};
JSON_RECORD(MysteryRewardClaimAttributes, game_id, user_id, yard, rewards)

struct JackpotBasket {
    std::string user_game_id;
    std::string game_id;
    int day_number = 0;
};
JSON_RECORD(JackpotBasket, user_game_id, game_id, day_number)

template <typename Attributes>
struct MysteryBody {
    Attributes attributes;
};
template <typename Attributes>
void to_json(detail::Json& json, const MysteryBody<Attributes>& body) {
    json = detail::Json::object();
    to_json(json["attributes"], body.attributes);
}

using MysteryCreateBody = MysteryBody<MysteryCreateAttributes>;
using MysteryUpdateBody = MysteryBody<MysteryUpdateAttributes>;
using SafeLevelRewardBody = MysteryBody<SafeLevelRewardAttributes>;
using MysteryRewardClaimBody = MysteryBody<MysteryRewardClaimAttributes>;
using JackpotBasketBody = MysteryBody<JackpotBasket>;

// Replies: the envelope, "ts" and the data.
template <typename Data>
struct MysteryReply : BaseResponse {
    std::int64_t ts = 0;
    Data data{};
};
template <typename Data>
void from_json(const detail::Json& json, MysteryReply<Data>& reply) {
    detail::RequireObject(json);
    detail::ReadField(json, "status", reply.status);
    detail::ReadField(json, "message", reply.message);
    detail::ReadField(json, "timestamp", reply.timestamp);
    detail::ReadField(json, "ts", reply.ts);
    detail::ReadField(json, "data", reply.data);
}

using MysteryGameResponse = MysteryReply<MysteryGameData>;
using MysteryBoxStatusResponse = MysteryReply<MysteryBoxStatusData>;
using MysteryBoxJackpotRewardsResponse = MysteryReply<std::vector<MysteryBoxJackpotRewardsData>>;
using MysteryBoxJackpotLevelResponse = MysteryReply<MysteryLevel>;
using MysteryBoxClaimResponse = MysteryReply<MysteryBoxClaimData>;

}  // namespace game
