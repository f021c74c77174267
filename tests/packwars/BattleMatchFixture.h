#pragma once

#include "src/packwars/match/BattleMatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game::testing {

// The five values are given in the order speed, skill, power, hands, strength. They are all plain
// ints, so a swapped pair would compile unnoticed.
inline Card DealtCard(const std::string& id, const std::string& user, int speed, int skill, int power, int hands,
                      int strength) {
    Card card;
    card.card_id = id;
    card.user_id = user;
    card.speed = speed;
    card.skill = skill;
    card.power = power;
    card.hands = hands;
    card.strength = strength;
    return card;
}

// The servers, the room and the screen around one battle, answering at once; what the battle
// sent is kept.
struct FakeBattleHost : BattleMatchHost {
    void CreateBattle(const detail::Json& body, std::function<void(bool, BattleCreatedInfo)> done) override {
        created.push_back(body.dump());
        BattleCreatedInfo reply;
        // A refused creation reports false and also leaves the battle id empty.
        reply.data.battle_info._id = createOk ? "B1" : "";
        done(createOk, reply);
    }
    void FetchCardsInBattle(const std::string& id, std::function<void(bool, BattleCards)> done) override {
        fetched.push_back(id);
        BattleCards reply;
        // The cards are filled in even when fetchOk is false, so a battle must go by the flag and
        // not by the content.
        reply.data.cards.user_one_cards = userOne;
        reply.data.cards.user_two_cards = userTwo;
        done(fetchOk, reply);
    }
    void Exchangecards(const std::string& id, const std::string& body, std::function<void(bool)> done) override {
        // Kept as parsed JSON so that tests can look at single fields regardless of the text's
        // layout.
        exchanged.push_back(detail::Json::parse(body));
        (void)id;
        done(exchangeOk);
    }
    void CheckConnectivity(std::function<void(bool)> done) override { done(online); }
    bool IsMasterClient() const override { return master; }
    void SetPlayerProperty(const std::string& key, const std::string& value) override { properties.push_back(key + "=" + value); }
    // Several kinds of message share this list, which preserves their order relative to each
    // other. Tests match the entries as exact text, including the spelling "OnCardsExchaged"
    // below.
    void SendBattleId(const std::string& id) override { sent.push_back("SendBattleIdToClient " + id); }
    void SendCard(const std::string& message) override { cards.push_back(message); }
    void SendCardsExchanged(EBattleStatus result) override { sent.push_back("OnCardsExchaged " + std::to_string(static_cast<int>(result))); }
    void SendClientContinuingWithBot() override { sent.push_back("SendInfoToMaster"); }
    void CheckTurnCompletionAtMaster() override { sent.push_back("CheckTurnCompletionAtMaster"); }
    void ShowAlert(const std::string& text, std::function<void()> ok) override {
        alerts.push_back(text);
        // Holds one callback; a second alert replaces that of the first.
        pendingOk = std::move(ok);
    }
    void RequestSummary(const std::string& id) override { summaries.push_back(id); }
    void LoadLandingScreen() override { ++landings; }
    void ReportBattleError(const std::string& error, const std::string& place) override { errors.push_back(place + ": " + error); }
    void DismissMatch() override { ++dismissals; }
    void PressOk() {
        // The callback is taken out and the member cleared before it runs, so it may raise another
        // alert whose own callback is then kept. Pressing again without a new alert does nothing.
        auto ok = std::move(pendingOk);
        pendingOk = nullptr;
        if (ok) ok();
    }

    // The user's cards, to be read against the bot's below. For example u1 beats b1 in speed (90
    // to 80), skill, power and strength, while hands are equal at 50.
    std::vector<Card> userOne = {DealtCard("u1", "me", 90, 70, 90, 50, 60), DealtCard("u2", "me", 95, 80, 60, 40, 70),
                                 DealtCard("u3", "me", 50, 50, 50, 50, 50), DealtCard("u4", "me", 20, 90, 20, 20, 20),
                                 DealtCard("u5", "me", 10, 10, 10, 10, 99)};
    std::vector<Card> userTwo = {DealtCard("b1", "bot", 80, 60, 70, 50, 40), DealtCard("b2", "bot", 60, 60, 60, 60, 60),
                                 DealtCard("b3", "bot", 99, 10, 10, 10, 10), DealtCard("b4", "bot", 40, 40, 40, 95, 40),
                                 DealtCard("b5", "bot", 30, 30, 30, 30, 30)};
    // Everything succeeds by default, and a test turns off the one step whose failure it wants to
    // see.
    bool createOk = true, fetchOk = true, exchangeOk = true, online = true, master = true;
    std::vector<std::string> created, fetched, properties, sent, cards, alerts, summaries, errors;
    std::vector<detail::Json> exchanged;
    std::function<void()> pendingOk;
    int landings = 0, dismissals = 0;
};

inline BattleMatch::Pack SamplePack() { return {"P1", "M1", "BR"}; }

}  // namespace game::testing
