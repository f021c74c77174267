#pragma once

#include "src/contest/ContestAPI.h"
#include "src/contest/records/ContestRecords.h"
#include "src/contest/records/ContestTeamBody.h"
#include "src/net/CoinPurchase.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

// The road from a confirmed captain to a saved team: an update goes at once; a free contest
// without a slot limit asks once and creates; a limited or paid one asks (or opens the coins
// pop-up when coins are short), reserves, pays, then creates. A refused create after a
// reservation releases it, which gives the coins back. Local coins move only after a create.
class ContestEntry {
public:
    enum class Outcome {
        Joined,            // created: close the builder, show the user's contests
        Updated,           // likewise, for an edited team
        AllContests,       // the reservation failed or was released: close, show all contests
        Ready,             // back to choosing: the confirm button comes back
    };
    struct Hooks {
        // A Confirmation alert; proceed is true for "PROCEED".
        std::function<void(const std::string& title, const std::string& text, std::function<void(bool proceed)>)> confirm;
        std::function<void()> showCoinsPopUp;
        std::function<void(bool shown)> spinner;
        // The standard slow-reply alert; reload repeats the request.
        std::function<void(std::function<void()> reload)> slowReply;
        std::function<void(int coins)> spendCoins;  // the local balance, lowered after a create
        std::function<void(const std::string& status)> joinEvent;  // "Joined" or "Cancel"
        std::function<void(Outcome)> finished;
    };

    ContestEntry(ContestAPI api, ContestData contest, Hooks hooks);

    // The user's coins are read at the time of the call.
    void Start(const CreateTeamBody& body, bool isUpdate, const std::string& teamId, int coins);

private:
    void Finish(Outcome outcome) const;
    void Reserve();
    void Pay();
    // spinnerUp: the reservation's spinner is still shown.
    void Create(bool reserved, bool spinnerUp);
    void Update();
    void Release(bool afterCreate);
    // Runs action only while this entry lives.
    std::function<void()> Guard(std::function<void()> action) const;

    ContestAPI _api;
    ContestData _contest;
    Hooks _hooks;
    std::string _text;
    CoinPurchase _purchase;  // the create's purchase id, the same on a repeat
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
