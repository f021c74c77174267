#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <functional>

namespace game {

// The entries of the back key's table that screens and pop-ups fill, in first-match order. The
// value is the table's row times ten plus the entry's place inside its row. The rows that core
// decides alone (onboarding, a dialog, a scene switch or the spinner, no main screen, the
// sub-screen rows and the quit question) have no entry here.
enum class BackRow {
    LoginScreen = 10,
    LevelInfoPopUp = 20,
    CoinsPopUp = 30,     // not on the store
    PackListPopUp = 40,  // neither on the store nor on pack wars
    FumblePopUp = 50,
    LandingScreen = 60,
    TradeTutorial = 80,
    PackwarTutorial = 90,
    TotalRewardPopUp = 100,
    PackReveal = 120,
    BoxOpening = 121,
    PackAnimation = 122,
    TradeMatchTutorial = 123,
    FullCard = 130,
    DuplicateCards = 140,
    ChangePassword = 150,
    FreeCoverPopUp = 160,
    AvatarPicker = 170,
    AchievementTierPopUp = 175,
    TradeConfirmPopUp = 180,
    TradeMatchConfirmation = 190,
    LeaderBoardPopUp = 200,
    ContestRewardPopUp = 220,  // on the contest screen
    ContestInfoPopUp = 221,
    ContestGamesPopUp = 222,
    SpinwheelRewardsPopUp = 250,  // on the home screen with a sub-screen
    SpinwheelPackRewards = 260,
    SpinWheel = 270,
    CardHunter = 300,  // on card hunter with no sub-screen
};

// The table row a BackRow belongs to (1 to 31).
constexpr int TableRow(BackRow row) { return static_cast<int>(row) / 10; }

// What one press of the back key does, as the screens and pop-ups that exist tell it: each
// registers its entry while it is enabled. One registry per world. Entries at the same BackRow
// are asked in the order they registered.
class BackKey {
public:
    // While the handle lives, a press that reaches row runs close.
    [[nodiscard]] static engine::Subscription Register(BackRow row, std::function<void()> close);
    // The same, only while appliesNow answers true; otherwise the press goes on past it.
    [[nodiscard]] static engine::Subscription Register(BackRow row, std::function<void()> action,
                                                       std::function<bool()> appliesNow);
    // A press that reaches row does nothing while blocksNow answers true (always when empty).
    [[nodiscard]] static engine::Subscription Block(BackRow row, std::function<bool()> blocksNow = {});

    // The first entry from first to last, in table order, that applies now acts; true when one
    // did, a blocker by doing nothing.
    static bool Act(BackRow first, BackRow last);
    static bool Act(BackRow row) { return Act(row, row); }
    // Some entry at row applies now: the chrome asks the blockers it shares with the back key.
    static bool Applies(BackRow row);
};

// A component that holds the back key at its row for as long as it is enabled.
template <BackRow ROW>
class BackKeyHold : public engine::Behaviour {
protected:
    void OnEnable() override { _back = BackKey::Block(ROW); }
    void OnDisable() override { _back.Release(); }

private:
    engine::Subscription _back;
};

}  // namespace game
