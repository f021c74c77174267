/*
 * Creates contest screens and pop-ups through ContestHost and hands them their data. Each opener
 * looks up the wanted component on the new object with ScreenOf and fills it only if it is there.
 * Two openers first have to wait for a server: the games list needs the server time, and the chat
 * needs its history and then its flagged messages, so those finish inside callbacks that carry
 * their own copies of the data.
 */
#include "src/contest/ContestScreens.h"

#include "src/contest/ContestGamesPopup.h"
#include "src/contest/ContestHost.h"
#include "src/contest/ContestRewardPopup.h"
#include "src/contest/builder/ContestTeamCreation.h"
#include "src/contest/chat/ContestChat.h"
#include "src/contest/details/ContestDetailsView.h"
#include "src/contest/hub/MultiContestManager.h"
#include "src/core/GameServices.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ChannelChat.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/net/APIHandler.h"

#include <utility>

namespace game::ContestScreens {

namespace {

template <typename Screen>
Screen* ScreenOf(engine::GameObject* go) {
    return go ? go->GetComponent<Screen>() : nullptr;
}

}  // namespace

void OpenBuilder(const ContestData& contest, const std::optional<TeamBody>& team) {
    auto* builder = ScreenOf<ContestTeamCreation>(ContestHost::CreateSubScreen(ContestTeamCreation::TEMPLATE_PATH));
    if (!builder) return;
    // The tabs are hidden only once the builder exists, so a failed creation leaves the hub as it
    // was.
    if (auto* hub = engine::GameObject::FindObjectOfType<MultiContestManager>()) hub->ShowTabs(false);
    builder->SetData(contest, team);
}

void OpenDetails(const ContestData& contest, int tab) {
    if (auto* details = ScreenOf<ContestDetailsView>(ContestHost::CreateSubScreen(ContestDetailsView::TEMPLATE_PATH)))
        details->SetData(contest, tab);
}

void OpenGames(const std::vector<ContestGame>& games, const std::string& contestName, std::int64_t serverMs) {
    if (auto* popup = ScreenOf<ContestGamesPopup>(ContestHost::CreatePopUp(ContestGamesPopup::TEMPLATE_PATH)))
        popup->SetData(games, contestName, serverMs);
}

void OpenGamesOnServerTime(const engine::Object& owner, const ContestData& contest) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    ContestHost::StartSpinner();
    // The contest is captured by value because the reply can outlive the caller's reference, and
    // alive tells whether the owner is still there.
    api->GetServerTimeStamp([alive = engine::Ref<const engine::Object>(&owner), contest](bool ok, std::int64_t serverMs) {
        // The spinner stops before the checks, so a failed reply or a vanished owner ends it too.
        ContestHost::StopSpinner();
        if (!ok || !alive) return;
        ContestHost::Tap();
        OpenGames(contest.c_games, contest.name, serverMs);
    });
}

void OpenRewardTiers(const std::vector<CReward>& tiers, const std::string& contestName) {
    if (auto* popup = ScreenOf<ContestRewardPopup>(ContestHost::CreatePopUp(ContestRewardPopup::TEMPLATE_PATH)))
        popup->SetData(tiers, contestName);
}

void OpenChat(const ContestData& contest) {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // With no user loaded the block does not apply and the chat goes on to open.
    if (user && user->is_chat_blocked == 1)
        return ContestHost::ShowInformation(
            "Warning", "Chat privileges have been deactivated by the administrator. Please contact support for further assistance.");
    ChannelChat* chat = Offered<ChannelChat>();
    if (!chat) return;
    const std::string channel = contest.contest_id;
    ContestHost::StartSpinner();
    chat->GetHistory(channel, [contest, channel](bool ok, std::vector<std::string> history) {
        ContestHost::StopSpinner();
        // The chat service is looked up again, as it may no longer be offered once the history
        // arrives.
        ChannelChat* chat = Offered<ChannelChat>();
        if (!ok || !chat) return;
        ContestHost::StartSpinner();
        // The second request starts only after the first succeeds, and a failure of either leaves
        // the panel unopened.
        chat->GetFlagged(channel, [contest, channel, history = std::move(history)](bool ok, std::vector<std::string> flagged) {
            ContestHost::StopSpinner();
            if (!ok) return;
            if (auto* panel = ScreenOf<ContestChat>(ContestHost::CreateSubScreen(ContestChat::TEMPLATE_PATH, 0)))
                panel->SetValues(channel, history, contest.name, flagged);
        });
    });
}

}  // namespace game::ContestScreens
