/*
 * Applies claimed reward lines to the local state and finds the canvas that pop-ups are placed on.
 * The returned grant tells the caller which kind of change was made, so it can decide whether to
 * inform the user.
 */
#include "src/home/quests/QuestClaimSupport.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/BaseView.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/Session.h"

#include <limits>

namespace game {

RewardGrant GrantClaimedReward(const QuestReward& reward, const std::string& source) {
    const CommonRewardType type = reward.RewardType();
    switch (type) {
        case CommonRewardType::XP:
        case CommonRewardType::Coins:
        case CommonRewardType::HardCovers:
        case CommonRewardType::Sleeves:
            if (DataHandler* data = GameServices::Current().data())
                data->AddLocalUserScore(type, reward.count, source, false);
            return RewardGrant::Counted;
        case CommonRewardType::VIP:
        {
            // Hours as seconds, kept inside an int for a count the server got wrong.
            constexpr int MAX_HOURS = std::numeric_limits<int>::max() / 3600;
            // 24 hours become 86400 seconds. The limit is 596523 hours, so a count of 600000 is
            // held at 2147482800 seconds; the comparison comes before the multiplication, which
            // would otherwise overflow.
            Session::Current().EnableVIP(reward.count > MAX_HOURS ? MAX_HOURS * 3600 : reward.count * 3600);
            return RewardGrant::VIP;
        }
        // Nothing is changed locally here; QuestCell answers this result with its inventory alert.
        case CommonRewardType::Pack:
        case CommonRewardType::Box: return RewardGrant::Inventory;
        default: return RewardGrant::Nothing;
    }
}

// Each link from the manager to the view to its scene handler may be absent, so callers test the
// result before using it as a parent.
engine::GameObject* CurrentTopCanvas() {
    UIManager* ui = UIManager::Instance();
    BaseView* view = ui ? ui->CurrentView() : nullptr;
    if (!view || !view->SceneHandler) return nullptr;
    return view->SceneHandler->topCanvas.get();
}

}  // namespace game
