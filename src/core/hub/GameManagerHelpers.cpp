/*
 * Picks pictures for rewards and achievements from the hub's art set and loads templates without
 * blocking a frame. Reward pictures are chosen by number or by type, and module pictures by an
 * activity name that is first turned into a position. A null sprite means there is no picture, so
 * callers must allow for it. Template loads run as a coroutine that hands its result to a
 * callback.
 */
#include "src/core/hub/GameManager.h"


#include "engine/tasks/TaskScheduler.h"

#include <cmath>
#include <map>

namespace game {

namespace {

// The module picture position of each achievement activity.
int ModulePosition(const std::string& activity) {
    // Several activities share a position, as "pack_battle" and "battle_participate" both give 3.
    // The numbers index art.modules, so its order must match this table.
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
    // An unknown activity gives -1, which GetModuleSprite turns into a null sprite.
    return it == positions.end() ? -1 : it->second;
}

}  // namespace

// Any number other than 0 and 1 has no placeholder and gives null.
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
    // Reached just for a value outside the cases above, such as a number cast to the enum.
    return nullptr;
}

std::shared_ptr<engine::Sprite> GameManager::GetModuleSprite(const std::string& activity) const {
    const int position = ModulePosition(activity);
    // Covers both an unknown activity and an art set that is too short: "auction_create" is
    // position 13, so it needs at least 14 modules.
    if (position < 0 || position >= static_cast<int>(art.modules.size())) return nullptr;
    return art.modules[static_cast<std::size_t>(position)];
}

void GameManager::LoadTemplateAsync(const std::string& path, std::function<void(const engine::Template*)> callback) {
    engine::StartCoroutine(*this, WaitForTemplate(engine::Resources::LoadAsync(path), std::move(callback)));
}

// Both parameters are taken by value, so they live in the coroutine across the frames it waits.
engine::Task GameManager::WaitForTemplate(std::shared_ptr<engine::ResourceRequest> request,
                                          std::function<void(const engine::Template*)> callback) {
    while (request && !request->isDone) co_await engine::NextFrame{};
    // A null request skips the wait and still calls back, with null.
    if (callback) callback(request ? request->asset : nullptr);
}

}  // namespace game
