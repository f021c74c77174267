/*
 * Keeps a list of named one-shot waits against a clock that moves only when Advance is called. A
 * running wait is stored as the time it falls due, a paused one as the seconds it has left, and
 * the methods convert between the two.
 */
#include "src/packwars/match/BattleSchedule.h"

#include <algorithm>
#include <utility>

namespace game {

// A name holds one wait at a time: scheduling it again replaces the old one. Negative delays count
// as zero, and _next numbers the entries so that equal due times run in the order they were added.
void BattleSchedule::After(double seconds, std::string name, std::function<void()> action) {
    Cancel(name);
    _entries.push_back({_now + std::max(0.0, seconds), std::move(name), std::move(action), false, 0, _next++});
}

void BattleSchedule::Cancel(const std::string& name) {
    std::erase_if(_entries, [&](const Entry& e) { return e.name == name; });
}

void BattleSchedule::CancelAll() { _entries.clear(); }

bool BattleSchedule::Has(const std::string& name) const { return Find(name) != nullptr; }

double BattleSchedule::Remaining(const std::string& name) const {
    const Entry* entry = Find(name);
    if (!entry) return 0;
    return entry->paused ? entry->left : std::max(0.0, entry->due - _now);
}

void BattleSchedule::SetRemaining(const std::string& name, double seconds) {
    if (Entry* entry = Find(name)) {
        // Both forms are written, so the new time holds whether the wait is running or paused.
        entry->due = _now + seconds;
        entry->left = seconds;
    }
}

// A wait due at 10 and paused at 4 keeps 6 seconds; resumed at 9, it falls due at 15. Repeating
// the current state returns early, which protects the stored remainder.
void BattleSchedule::SetPaused(const std::string& name, bool paused) {
    Entry* entry = Find(name);
    if (!entry || entry->paused == paused) return;
    if (paused) entry->left = std::max(0.0, entry->due - _now);
    else entry->due = _now + entry->left;
    entry->paused = paused;
}

void BattleSchedule::Advance(double seconds) {
    const double end = _now + std::max(0.0, seconds);
    // The earliest entry is searched afresh on each pass, because an action may have changed the
    // list.
    for (;;) {
        auto due = _entries.end();
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->paused || it->due > end) continue;
            if (due == _entries.end() || it->due < due->due || (it->due == due->due && it->order < due->order)) due = it;
        }
        if (due == _entries.end()) break;
        // The clock stops at each due time, so waits started by an action count from there. In
        // Advance(5), a wait due after 2 seconds that starts another of 3 sees both run.
        _now = std::max(_now, due->due);
        // The action is taken out and its entry erased before it runs, which lets it schedule its
        // own name again.
        auto action = std::move(due->action);
        _entries.erase(due);
        if (action) action();
    }
    _now = end;
}

BattleSchedule::Entry* BattleSchedule::Find(const std::string& name) {
    const auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
    return it == _entries.end() ? nullptr : &*it;
}

const BattleSchedule::Entry* BattleSchedule::Find(const std::string& name) const {
    const auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
    return it == _entries.end() ? nullptr : &*it;
}

}  // namespace game
