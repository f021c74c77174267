#pragma once

#include "engine/core/Component.h"

namespace game {

// The one-time tip overlay of a screen (card hunter, contests, trades, pack battles): each close
// action marks its tips seen in the preferences, so the screen, which tests the preference
// first, does not show them again; then the overlay goes.
class TutorialScreenScroll : public engine::Behaviour {
public:
    static constexpr char CARD_HUNTER_KEY[] = "CardHunterTutorial";
    static constexpr char CONTEST_KEY[] = "ContestTutorial";
    static constexpr char TRADE_KEY[] = "TradeTutorial";
    static constexpr char PACK_BATTLE_KEY[] = "PackBattleStaticTutorial";

    // Card hunter's tips: marked only while card hunter runs (its touches are let through again).
    void OnTutorialDestroy();
    void OnContestTutorialDestroy();
    void OnTradeTutorialDestroy();
    // Pack battles' tips: the pack-war screen's hand tutorial starts when it is due.
    void OnPackBattleTutorialDestroy();

private:
    void Close(const char* key);
};

}  // namespace game
