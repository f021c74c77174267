#pragma once

#include "src/model/CommonRewardType.h"
#include "src/core/DataHandlerHub.h"
#include "src/model/LevelsDetail.h"
#include "src/model/Modules.h"
#include "src/model/Score.h"
#include "src/model/StreakDailyRewardModel.h"
#include "src/model/UnlockedModule.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// What the app knows of the signed-in user for the whole run: the record as the server last
// sent it, the level table, the home modules and the streak rewards. Local changes of the
// counters go through AddLocalUserScore, which also moves the top bar and raises the score
// event. Created and owned by the hub.
class DataHandler {
public:
    using UserDetailsCallback = std::function<void(std::optional<UserDetailsResponseModel>)>;
    using LevelCallback = std::function<void(std::optional<LevelsDetail>)>;
    using ModulesCallback = std::function<void(const std::vector<Modules>&)>;
    using StreakRewardsCallback = std::function<void(const std::vector<StreakDailyRewardModel>&)>;

    explicit DataHandler(DataHandlerHub& hub);
    // Keeps the hub, forgets the level table, marks the level for redrawing.
    void Initialize(DataHandlerHub& hub);

    // The user record. The sign-up bonus is asked for when isCoinsNeed holds and no record is
    // held or the held one is a guest's. The callback gets the new record, or nothing on a
    // failure (the held record then stays).
    void GetUpdatedUserDetails(bool isCoinsNeed, UserDetailsCallback callback);
    // Applies a local change of a counter and returns the counters. Negative values spend.
    Score AddLocalUserScore(CommonRewardType type, int value, const std::string& screenType,
                            bool isCoinsDeduction);
    // One level up at most, when the XP have passed the end of the current level.
    void CheckForLevelUp();

    // The level record, at once when the table is loaded, else once it has arrived; a failed
    // or empty table answer calls nothing.
    void GetLevelDetails(int level, LevelCallback callback);
    // Nothing when the table is not loaded or the level is outside it.
    std::optional<LevelsDetail> GetLevelInfo(int level) const;

    // Fetches the home modules; the callback runs on success only, onFailure (may be empty) otherwise.
    void GetModules(ModulesCallback callback, std::function<void()> onFailure = {});
    // Names the modules after the available entries; drops those left without a name.
    void SetModuleName(const std::vector<UnlockedModule>& available);
    // Unlocks the modules the user has claimed; nothing when the modules were not fetched.
    std::optional<std::vector<Modules>> GetModuleList();
    // Forgets which unlock animations the home has played.
    void ResetHomeModules();
    // Drops the modules, the streak rewards and the claimed module ids.
    void ClearData();

    // Fetches the streak rewards unless some are held; the callback runs on success only.
    void OnStreakRewardAPI(StreakRewardsCallback callback);
    const std::optional<std::vector<StreakDailyRewardModel>>& GetStreakRewards() const { return streakRewards; }

    // Reports the onboarding state; the callback gets the success flag.
    void UpdateUserDetailsToServer(int on_boarding_v2, int stepCount, const std::string& source, bool isAsync,
                                   std::function<void(bool)> callback);

    // Raised with the counter's new total: XP and Coins by AddLocalUserScore, Level by
    // CheckForLevelUp.
    engine::Event<CommonRewardType, int> OnScoreUpdate;

    DataHandlerHub* gameManager = nullptr;  // never null
    std::optional<UserDetailsResponseModel> userDataModel;
    std::optional<std::vector<LevelsDetail>> levelDetails;  // by level_number
    std::optional<std::vector<Modules>> modulesList;        // by ord
    bool isLevelUpdated = true;  // the top bar clears it once it has drawn the level
    LevelsDetail nextLevelDetails;  // set by the top bar
    std::optional<std::vector<StreakDailyRewardModel>> streakRewards;  // by order
    int powerUpsCount = 0;  // kept for the box opening

private:
    // Held by the requests' callbacks, which do nothing once the handler is gone.
    std::weak_ptr<char> Alive() const { return _alive; }

    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

}  // namespace game
