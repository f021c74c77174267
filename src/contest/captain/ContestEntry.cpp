/*
 * Runs the requests that turn a confirmed line-up into a stored team, one after another, each
 * started from the reply to the one before. Start picks the path, and Finish reports its end
 * through the finished hook. The request text is built once in Start and kept in _text, so a
 * repeat after a timeout sends the same text. Replies hold a weak pointer to _alive and do nothing
 * once the entry is gone.
 */
#include "src/contest/captain/ContestEntry.h"

#include <utility>

namespace game {

ContestEntry::ContestEntry(ContestAPI api, ContestData contest, Hooks hooks)
    : _api(std::move(api)), _contest(std::move(contest)), _hooks(std::move(hooks)) {}

std::function<void()> ContestEntry::Guard(std::function<void()> action) const {
    return [alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
        if (alive.lock()) action();
    };
}

// Callers make this their last step, because the hook may close the screen that owns this entry.
void ContestEntry::Finish(Outcome outcome) const {
    if (_hooks.finished) _hooks.finished(outcome);
}

void ContestEntry::Start(const CreateTeamBody& body, bool isUpdate, const std::string& teamId, int coins) {
    if (isUpdate) {
        // An update passes the team's id into the JSON, a create passes none.
        _text = ContestTeamJson(body, &teamId);
        return Update();
    }
    // A create sent again after its reply was lost carries the same purchase id: the server
    // answers with the entry it made, and takes the price once.
    _text = _purchase.Begin(ContestTeamJson(body, nullptr));
    const bool free = ParseEntryMode(_contest.entry_mode) == ENTRYMODE::FREE;
    // A free contest with a slot limit also goes through Reserve and Pay; only a free one without
    // a limit skips them.
    const bool reserved = _contest.IsLimited() || !free;
    // Coins equal to the price are enough: 500 for a price of 500 goes on, 499 opens the pop-up.
    if (!free && coins < _contest.coin_price) {
        if (_hooks.showCoinsPopUp) _hooks.showCoinsPopUp();
        return Finish(Outcome::Ready);
    }
    const std::string text =
        free ? "YOU ARE ABOUT TO JOIN THE CONTEST, WOULD YOU LIKE TO PROCEED?"
             : "YOU ARE ABOUT TO JOIN THE CONTEST BY SPENDING <color=#FFDB2BFF>" + std::to_string(_contest.coin_price) +
                   " COINS</color>, WOULD YOU LIKE TO PROCEED?";
    auto answer = [alive = std::weak_ptr<bool>(_alive), this, reserved](bool proceed) {
        if (!alive.lock()) return;
        if (!proceed) {
            if (_hooks.joinEvent) _hooks.joinEvent("Cancel");
            return Finish(Outcome::Ready);
        }
        reserved ? Reserve() : Create(false, false);
    };
    if (_hooks.confirm) _hooks.confirm("JOIN CONTEST", text, std::move(answer));
}

void ContestEntry::Reserve() {
    if (_hooks.spinner) _hooks.spinner(true);
    _api.ReserveContest(_contest.season_id, [alive = std::weak_ptr<bool>(_alive), this](bool ok) {
        if (!alive.lock()) return;
        // The spinner stays up from here through Pay into Create or Release, which take it down.
        if (ok) return Pay();
        if (_hooks.spinner) _hooks.spinner(false);
        Finish(Outcome::AllContests);
    });
}

void ContestEntry::Pay() {
    _api.ContestPayment("", _contest.season_id, [alive = std::weak_ptr<bool>(_alive), this](bool ok) {
        if (!alive.lock()) return;
        // A refused payment still leaves a reservation behind, so it is released before the
        // outcome is reported.
        ok ? Create(true, true) : Release(false);
    });
}

void ContestEntry::Release(bool afterCreate) {
    _api.UnReserveContest(_contest.season_id, [alive = std::weak_ptr<bool>(_alive), this, afterCreate](bool ok) {
        if (!alive.lock()) return;
        if (_hooks.spinner) _hooks.spinner(false);
        // After a refused create the screen stays to try again; after a refused payment a
        // released reservation leaves for all contests.
        Finish(ok && !afterCreate ? Outcome::AllContests : Outcome::Ready);
    });
}

void ContestEntry::Create(bool reserved, bool spinnerUp) {
    // After a payment the spinner is already showing; a direct create or a repeat has to raise it.
    if (!spinnerUp && _hooks.spinner) _hooks.spinner(true);
    _api.CreateTeam(_text, [alive = std::weak_ptr<bool>(_alive), this, reserved](bool ok, bool isTimeout) {
        if (!alive.lock()) return;
        if (ok) {
            if (_hooks.spinner) _hooks.spinner(false);
            if (_hooks.joinEvent) _hooks.joinEvent("Joined");
            // A price of 0 skips the hook.
            if (_contest.coin_price > 0 && _hooks.spendCoins) _hooks.spendCoins(_contest.coin_price);
            return Finish(Outcome::Joined);
        }
        if (isTimeout) {
            if (_hooks.spinner) _hooks.spinner(false);
            // The reserved flag travels with the repeat, so a refusal on the second try still
            // releases the reservation. The spinner was taken down for the alert, hence false.
            if (_hooks.slowReply) _hooks.slowReply(Guard([this, reserved] { Create(reserved, false); }));
            return;
        }
        // Release takes the spinner down and reports Ready itself.
        if (reserved) return Release(true);
        if (_hooks.spinner) _hooks.spinner(false);
        Finish(Outcome::Ready);
    });
}

void ContestEntry::Update() {
    if (_hooks.spinner) _hooks.spinner(true);
    _api.ContestTeamUpdate(_text, [alive = std::weak_ptr<bool>(_alive), this](bool ok, bool isTimeout) {
        if (!alive.lock()) return;
        if (_hooks.spinner) _hooks.spinner(false);
        if (ok) return Finish(Outcome::Updated);
        if (isTimeout) {
            // A timeout reports no outcome; the path goes on only if the alert calls reload.
            if (_hooks.slowReply) _hooks.slowReply(Guard([this] { Update(); }));
            return;
        }
        Finish(Outcome::Ready);
    });
}

}  // namespace game
