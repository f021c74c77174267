/*
 * Responds to taps on one contest's cell by passing the cell's data to the matching ContestScreens
 * opener. Entering has the most gates: the user must be registered, then a contest not yet joined
 * is checked for VIP, capacity and time before the builder opens. A joined contest goes straight
 * to its details, with an argument chosen from its status.
 */
#include "src/contest/hub/MultiContestCell.h"

#include "src/contest/ContestHost.h"
#include "src/contest/ContestScreens.h"
#include "src/contest/ContestUser.h"
#include "src/core/GameServices.h"
#include "src/net/APIHandler.h"

#include "engine/device/Preferences.h"

// What a contest cell's buttons do.
namespace game {

namespace {

// Closing the notice also dismisses the open sub-screens; the 0 is the index of the all-contests
// tab.
void RefuseAndShowAll(const std::string& text) {
    ContestHost::ShowInformation("INFORMATION", text, [] { ContestHost::DismissAllSubviews(0); });
}

}  // namespace

void MultiContestCell::EnterContest() {
    engine::Preferences::Instance().DeleteKey(ContestsConst::contest_id);
    ContestHost::Tap();
    if (!ContestHost::IsRegisteredUser()) return ContestHost::CreateOnboardingAlert();
    if (!data.joined) {
        if (data.vip && !ContestUserIsVIP())
            return ContestHost::ShowInformation("INFORMATION",
                                                "RESERVED FOR VIP USERS\n\nMAKE AN IN - APP PURCHASE TO GET THE VIP STATUS");
        if (data.IsFull())
            return RefuseAndShowAll("THIS IS A LIMITED ENTRY CONTEST & THE LIMIT IS FULL \n\nPLEASE TRY A DIFFERENT CONTEST");
        if (_isTimeOver) return RefuseAndShowAll("TIME TO CREATE TEAM IS OVER");
        return ContestScreens::OpenBuilder(data, std::nullopt);
    }
    // These arguments are not EContestSubType values: COMPLETED passes 1 here but is 3 in the
    // enum. A joined contest with another status opens nothing.
    if (data.status == ContestsConst::SCHEDULED) return ContestScreens::OpenDetails(data, 0);
    if (data.status == ContestsConst::COMPLETED) return ContestScreens::OpenDetails(data, 1);
    if (data.status == ContestsConst::RUNNING) return ContestScreens::OpenDetails(data, 2);
}

void MultiContestCell::GamesAction() { ContestScreens::OpenGamesOnServerTime(*this, data); }

void MultiContestCell::RewardsAction() {
    ContestHost::Tap();
    ContestScreens::OpenRewardTiers(data.c_rewards, data.name);
}

void MultiContestCell::ChatAction() {
    ContestHost::Tap();
    ContestScreens::OpenChat(data);
}

}  // namespace game
