#include "src/core/hub/GameManager.h"

#include "src/model/Card.h"
#include "src/model/Position.h"

#include "engine/tasks/TaskScheduler.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <string_view>

namespace game {

namespace {

struct PositionRow {
    std::string_view row;
    std::vector<std::string_view> codes;
};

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
    return none;
}

// The module picture position of each achievement activity.
int ModulePosition(const std::string& activity) {
    static const std::map<std::string, int, std::less<>> positions = {
        {"card_hunter", 0},
        {"friends", 1},
        {"direct_trade_participate", 2}, {"direct_trade_complete", 2}, {"trade_complete", 2},
        {"trade_match_complete", 2}, {"trade_match_participate", 2}, {"open_trade_complete", 2},
        {"pack_battle", 3}, {"battle_participate", 3},
        {"spin_wheel", 4}, {"spin_wheel_vip", 4},
        {"quests", 5},
        {"mystery_box_count", 6}, {"mystery_box_jackpots_count", 6},
        {"pack", 7},
        {"sub_collection_complete", 8},
        {"fotl_pack", 9},
        {"contest_paid_count", 10}, {"contest_free_count", 10}, {"contest_total_count", 10}, {"contest_vip_count", 10},
        {"box", 11},
        {"by_team", 12},
        {"auction_create", 13}, {"auction_complete", 13},
    };
    const auto it = positions.find(activity);
    return it == positions.end() ? -1 : it->second;
}

// A whole number in text, 0 for a text that is none (a slot's numbers are texts).
template <typename T>
T ParseWhole(const std::string& text) {
    T value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [stop, error] = std::from_chars(first, last, value, 10);
    return error == std::errc() && stop == last ? value : T{0};
}

}  // namespace

std::string GameManager::GetPositionString(const std::string& shortForm) {
    if (shortForm == "QB") return "quarter_back";
    if (shortForm == "RB") return "running_back1";
    if (shortForm == "WR") return "wide_receiver1";
    if (shortForm == "TE") return "tight_end";
    if (shortForm == "K") return "kicker";
    if (shortForm == "DEF") return "defense";
    return "flex";
}

void GameManager::AddSelectedPosition(const std::string& row, std::vector<std::string>& codes) {
    for (std::string_view code : FilterCodes(row)) codes.emplace_back(code);
}

void GameManager::ConvertPositionToCard(Card& card, const Position& slot) {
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
    card.player_global_id = ParseWhole<int>(slot.player_global_id);
    card.speed = ParseWhole<int>(slot.speed);
    card.skill = ParseWhole<int>(slot.skill);
    card.power = ParseWhole<int>(slot.power);
    card.power_rank = ParseWhole<int>(slot.power_rank);
    card.strength = ParseWhole<int>(slot.strength);
    card.hands = ParseWhole<int>(slot.hands);
    card.card_serial_number = ParseWhole<int>(slot.card_serial_number);
    card.added_on = ParseWhole<std::int64_t>(slot.added_on);
}

std::shared_ptr<engine::Sprite> GameManager::GetRewardSprite(int value) const {
    if (value == 0) return art.packPlaceholder;
    if (value == 1) return art.cardPlaceholder;
    return nullptr;
}

std::shared_ptr<engine::Sprite> GameManager::GetRewardSprite(CommonRewardType type) const {
    switch (type) {
        case CommonRewardType::XP: return art.xp;
        case CommonRewardType::Coins: return art.coins;
        case CommonRewardType::Pack: return art.pack;
        case CommonRewardType::Box:
        case CommonRewardType::PhysicalBox: return art.box;
        case CommonRewardType::HardCovers:
        case CommonRewardType::Sleeves: return art.cover;
        case CommonRewardType::Cards: return art.card;
        case CommonRewardType::Fumble: return art.fumble;
        case CommonRewardType::VIP: return art.vip;
        case CommonRewardType::FreeSpin: return art.freeSpin;
        case CommonRewardType::Level:
        case CommonRewardType::Trades: return nullptr;
    }
    return nullptr;
}

std::shared_ptr<engine::Sprite> GameManager::GetModuleSprite(const std::string& activity) const {
    const int position = ModulePosition(activity);
    if (position < 0 || position >= static_cast<int>(art.modules.size())) return nullptr;
    return art.modules[static_cast<std::size_t>(position)];
}

void GameManager::LoadTemplateAsync(const std::string& path, std::function<void(const engine::Template*)> callback) {
    engine::StartCoroutine(*this, WaitForTemplate(engine::Resources::LoadAsync(path), std::move(callback)));
}

engine::Task GameManager::WaitForTemplate(std::shared_ptr<engine::ResourceRequest> request,
                                          std::function<void(const engine::Template*)> callback) {
    while (request && !request->isDone) co_await engine::NextFrame{};
    if (callback) callback(request ? request->asset : nullptr);
}

}  // namespace game
