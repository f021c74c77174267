/*
 * Keeps the signed-in user's record, level table, modules and streak rewards in memory and changes
 * them from server answers or local score changes. Requests go through the hub's REST client, and
 * a good answer replaces the held data before the caller's callback runs. A local XP change asks
 * the hub for a delayed level check; CheckForLevelUp compares the XP total with the level table,
 * so GetLevelDetails must have loaded that table for a level up to happen.
 */
#include "src/core/DataHandler.h"

#include "src/base/SourceTypes.h"
#include "src/model/TourProgress.h"
#include "src/net/APIHandler.h"
#include "src/net/AccountModels.h"
#include "src/core/UserAPI.h"

#include "engine/device/Preferences.h"
#include "engine/formats/HtmlColour.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace game {

namespace {

constexpr float LEVEL_CHECK_DELAY_SECONDS = 1.5f;
constexpr char MODULE_WAS_UNLOCKED_KEY[] = "ModuleWasUnlocked";

// counter + value, held at the ends of int instead of overflowing.
int AddClamped(int counter, int value) {
    // The sum is taken in 64 bits, where two ints cannot overflow: 2147483647 plus 1 is 2147483648
    // here and is then held at 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(counter) + value;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

std::optional<engine::Color> ParseLevelColour(const std::string& text) {
    auto rgba = engine::ParseHtmlColour(text);
    if (!rgba) return std::nullopt;
    return engine::Color::FromBytes(rgba->r, rgba->g, rgba->b, rgba->a);
}

}  // namespace

DataHandler::DataHandler(DataHandlerHub& hub) : gameManager(&hub) {}

void DataHandler::Initialize(DataHandlerHub& hub) {
    gameManager = &hub;
    levelDetails.reset();
    isLevelUpdated = true;
}

void DataHandler::GetUpdatedUserDetails(bool isCoinsNeed, UserDetailsCallback callback) {
    const bool askForBonus = isCoinsNeed && (!userDataModel || userDataModel->source == SourceTypes::GUEST_SOURCE);
    APIHandler* api = gameManager->GetAPIHandler();
    if (!api) {
        engine::Log::Error("DataHandler", "no REST client for the user details");
        if (callback) callback(std::nullopt);
        return;
    }
    // The weak pointer is tested before this is touched, since the answer may come after the
    // handler is gone. The callback still runs then, with nothing.
    api->GetUserDetails(askForBonus, [this, alive = Alive(), callback = std::move(callback)](
                                         bool success, std::optional<UserDetailsResponseModel> user, bool) {
        if (alive.expired() || !success || !user) {
            if (callback) callback(std::nullopt);
            return;
        }
        // Needs both records, so it must run before the next line overwrites the held one.
        if (userDataModel) KeepTourProgress(*userDataModel, *user);
        userDataModel = *user;
        if (callback) callback(std::move(user));
    });
}

Score DataHandler::AddLocalUserScore(CommonRewardType type, int value, const std::string& screenType,
                                     bool isCoinsDeduction) {
    if (!userDataModel) {
        engine::Log::Warning("DataHandler", "a score change with no user record held");
        return Score{};
    }
    Score& score = userDataModel->score;
    switch (type) {
        case CommonRewardType::XP:
            score.xp_points = AddClamped(score.xp_points, value);
            gameManager->InvokeUpdateXP(LEVEL_CHECK_DELAY_SECONDS);
            gameManager->SetXPMove();
            gameManager->FireAnalyticsEvent("XPEarned", {{"Source", screenType}, {"Points", value}});
            OnScoreUpdate.Raise(CommonRewardType::XP, score.xp_points);
            break;
        case CommonRewardType::Coins:
            if (value != 0) {
                // The animation wants the total before the change, so it starts first. With 100
                // coins and a value of 50 it gets 50 and 100, and the counter then becomes 150.
                gameManager->StartCoinsAnimation(value, score.coins, isCoinsDeduction);
                score.coins = AddClamped(score.coins, value);
                if (value > 0) {
                    gameManager->FireAnalyticsEvent("CoinsAcquisition", {{"Source", screenType}, {"Amount", value}});
                }
            }
            // Raised for a value of 0 too, so listeners get the current total even when nothing
            // moved.
            OnScoreUpdate.Raise(CommonRewardType::Coins, score.coins);
            break;
        case CommonRewardType::Pack:
            score.packs = AddClamped(score.packs, value);
            break;
        case CommonRewardType::Box:
            score.box = AddClamped(score.box, value);
            break;
        case CommonRewardType::Level:
            score.level = AddClamped(score.level, value);
            break;
        case CommonRewardType::Cards:
            score.cards = AddClamped(score.cards, value);
            break;
        default:
            break;
    }
    // A listener may have replaced the record; the counters are those held now.
    return userDataModel ? userDataModel->score : Score{};
}

void DataHandler::CheckForLevelUp() {
    if (!levelDetails || !userDataModel) return;
    Score& score = userDataModel->score;
    const int level = score.level;
    // The last level has no successor, and a level below 1 has no record.
    if (level < 1 || level >= static_cast<int>(levelDetails->size())) return;
    // Level n is read at index n - 1, which fits a table sorted by level_number that starts at 1
    // and has no gaps.
    const LevelsDetail& current = (*levelDetails)[static_cast<std::size_t>(level - 1)];
    // The end value still belongs to the level: with end_xp 100, a total of 100 stays and 101
    // moves up. A total past several levels needs one call per level.
    if (score.xp_points <= current.end_xp) return;

    gameManager->StartLevelUp(ParseLevelColour(current.level_color));
    score.level = level + 1;
    // Copied out because a listener of the event may change the record, and analytics should
    // report the level reached here.
    const int newLevel = score.level;
    OnScoreUpdate.Raise(CommonRewardType::Level, newLevel);
    isLevelUpdated = true;
    gameManager->PlaySound(ESoundEffect::level_Up);
    gameManager->SetLevelFill();
    gameManager->FireAnalyticsEvent("LevelUp", {{"NewLevel", newLevel}});
}

std::optional<LevelsDetail> DataHandler::GetLevelInfo(int level) const {
    if (!levelDetails || level < 1 || level > static_cast<int>(levelDetails->size())) return std::nullopt;
    return (*levelDetails)[static_cast<std::size_t>(level - 1)];
}

void DataHandler::GetLevelDetails(int level, LevelCallback callback) {
    // A loaded table answers before this method returns; otherwise the callback runs later, and
    // without a REST client it does not run.
    if (levelDetails) {
        if (callback) callback(GetLevelInfo(level));
        return;
    }
    APIHandler* api = gameManager->GetAPIHandler();
    if (!api) return;
    UserAPI(api).GetLevelsInfo([this, alive = Alive(), level, callback = std::move(callback)](
                           bool success, std::vector<LevelsDetail> levels) {
        if (alive.expired() || !success || levels.empty()) return;
        // GetLevelInfo finds a level by its position, so the order must be set before the table is
        // stored.
        std::stable_sort(levels.begin(), levels.end(), [](const LevelsDetail& a, const LevelsDetail& b) {
            return a.level_number < b.level_number;
        });
        levelDetails = std::move(levels);
        if (callback) callback(GetLevelInfo(level));
    });
}

void DataHandler::GetModules(ModulesCallback callback, std::function<void()> onFailure) {
    APIHandler* api = gameManager->GetAPIHandler();
    if (!api) {
        if (onFailure) onFailure();
        return;
    }
    UserAPI(api).GetUnlockedModules([this, alive = Alive(), callback = std::move(callback), onFailure = std::move(onFailure)](
                                bool success, std::vector<Modules> modules, std::vector<UnlockedModule> available) {
        if (alive.expired()) return;
        // The list is changed on the main thread, so the answer is moved into a queued action. The
        // handler may go while that action waits, hence the second alive check inside.
        gameManager->PostToMainThread([this, alive, success, modules = std::move(modules),
                                       available = std::move(available), callback, onFailure]() mutable {
            if (alive.expired()) return;
            if (!success) {
                if (onFailure) onFailure();
                return;
            }
            modulesList = std::move(modules);
            SetModuleName(available);
            std::stable_sort(modulesList->begin(), modulesList->end(),
                             [](const Modules& a, const Modules& b) { return a.ord < b.ord; });
            if (callback) callback(*modulesList);
        });
    });
}

void DataHandler::SetModuleName(const std::vector<UnlockedModule>& available) {
    if (!modulesList) return;
    for (Modules& module : *modulesList) {
        auto entry = std::find_if(available.begin(), available.end(),
                                  [&](const UnlockedModule& a) { return a.uniq_no == module.mod_id; });
        // An entry with another status gives no name, so a module that came without one is removed
        // below, while one that already had a name keeps it.
        if (entry != available.end() && entry->status == 1) module.nm = entry->nm;
    }
    std::erase_if(*modulesList, [](const Modules& module) { return module.nm.empty(); });
}

std::optional<std::vector<Modules>> DataHandler::GetModuleList() {
    if (modulesList && userDataModel && userDataModel->modules_claimed) {
        for (int id : *userDataModel->modules_claimed) {
            auto module = std::find_if(modulesList->begin(), modulesList->end(),
                                       [id](const Modules& m) { return m.mod_id == id; });
            // This unlocks the module in the held list itself, so it stays unlocked for later
            // calls; the caller gets a copy. Claimed ids with no module are passed over.
            if (module != modulesList->end()) module->isLocked = false;
        }
    }
    return modulesList;
}

void DataHandler::ResetHomeModules() {
    if (!modulesList) return;
    engine::Preferences& preferences = engine::Preferences::Instance();
    for (const Modules& module : *modulesList) {
        // Keys are built from the held modules' names, so this must run before ClearData drops the
        // list. A module named "Shop" has the key "ModuleWasUnlockedShop".
        const std::string key = MODULE_WAS_UNLOCKED_KEY + module.nm;
        if (preferences.HasKey(key)) preferences.DeleteKey(key);
    }
}

void DataHandler::ClearData() {
    modulesList.reset();
    // An emptied list counts as not fetched, so the next OnStreakRewardAPI asks the server again.
    if (streakRewards) streakRewards->clear();
    if (userDataModel) userDataModel->modules_claimed.reset();
}

void DataHandler::OnStreakRewardAPI(StreakRewardsCallback callback) {
    if (streakRewards && !streakRewards->empty()) return;
    // An empty list stands in while the request is out and stays after a failure, so a later call
    // tries again.
    streakRewards.emplace();
    APIHandler* api = gameManager->GetAPIHandler();
    if (!api) return;
    UserAPI(api).GetStreakRewards([this, alive = Alive(), callback = std::move(callback)](
                              bool success, std::vector<StreakDailyRewardModel> days) {
        if (alive.expired() || !success) return;
        std::stable_sort(days.begin(), days.end(), [](const StreakDailyRewardModel& a, const StreakDailyRewardModel& b) {
            return a.order < b.order;
        });
        streakRewards = std::move(days);
        if (callback) callback(*streakRewards);
    });
}

void DataHandler::UpdateUserDetailsToServer(int on_boarding_v2, int stepCount, const std::string& source, bool isAsync,
                                            std::function<void(bool)> callback) {
    nlohmann::ordered_json attributes;
    attributes[UserDetailsRequestKeys::on_boarding_v2] = on_boarding_v2;
    attributes[UserDetailsRequestKeys::on_boarding_step_count_v2] = stepCount;
    attributes[UserDetailsRequestKeys::source] = source;
    // Bytes in source that are not valid UTF-8 become the replacement character; the default
    // handler would throw instead.
    FormFields form{{UserRequestKeys::attributes,
                     attributes.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)}};
    APIHandler* api = gameManager->GetAPIHandler();
    if (!api) {
        if (callback) callback(false);
        return;
    }
    // The lambda does not capture this, so it needs no alive check and reports even after the
    // handler is gone.
    api->UpdateUserDetails(std::move(form), {}, "", "", isAsync, [callback = std::move(callback)](bool success) {
        if (callback) callback(success);
    });
}

}  // namespace game
