// The paid entry to a game of ten kicks. The game's id names the purchase: the server charges a
// game once, and its record of the game tells whether a payment whose reply was lost went through.
#include "src/minigames/kicktactoe/MiniGamesPanel.h"

#include "src/core/FeatureEndpoints.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/purchases/ServerCoins.h"
#include "src/minigames/MiniGameHost.h"
#include "src/minigames/kicktactoe/KickTacToeAPI.h"

namespace game {

void MiniGamesPanel::PayForKicks(const std::string& gameId, int fee) {
    MiniGameHost::StartSpinner();
    EndpointsOf<KickTacToeAPI>().BuyEntryForKickTacToe(
        false, gameId, [self = engine::Ref<MiniGamesPanel>(this), gameId, fee](bool ok, bool isTimeout) {
            MiniGameHost::StopSpinner();
            if (!self) return;
            if (ok) return self->OnKicksPaid(fee, false);
            if (isTimeout) MiniGameHost::ShowSlowReplyAlert([self, gameId, fee] {
                if (self) self->AfterLostKicksPayment(gameId, fee);
            });
        });
}

// RELOAD: the game paid for already is played; a game still unpaid is paid for once.
void MiniGamesPanel::AfterLostKicksPayment(const std::string& gameId, int fee) {
    MiniGameHost::StartSpinner();
    EndpointsOf<KickTacToeAPI>().GetKickTacToeUserStatus(
        [self = engine::Ref<MiniGamesPanel>(this), gameId, fee](bool ok, KickTacToeData status, bool isTimeout) {
            MiniGameHost::StopSpinner();
            if (!self) return;
            if (!ok) {
                if (isTimeout) MiniGameHost::ShowSlowReplyAlert([self, gameId, fee] {
                    if (self) self->AfterLostKicksPayment(gameId, fee);
                });
                return;
            }
            if (status._id == gameId && status.paid) return self->OnKicksPaid(fee, true);
            if (status._id == gameId) return self->PayForKicks(gameId, fee);
            // Another game by now: the screen shows the server's.
            self->_statusData = std::move(status);
            self->SetView();
        });
}

// chargedUnseen: paid while the reply was lost; the server's record tells the coins.
void MiniGamesPanel::OnKicksPaid(int fee, bool chargedUnseen) {
    EndCountdown();
    AnalyticsManager::FireAnalyticsEvent("KickPrice", {{"BuyKicks", fee}});
    if (chargedUnseen) ShowServerCoins();
    else MiniGameHost::AddLocalUserScore(CommonRewardType::Coins, -fee, "KTT", true);
    HardReset();
    GetKickTacToeUserStatusAPI();
}

}  // namespace game
