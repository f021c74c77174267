#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// Named waits of a battle on its own clock: what a stepped task or delayed call does on the
// frame clock, kept in a plain class so the rules run without a scene. Advance runs what falls
// due, in time order; an action may schedule or cancel others.
class BattleSchedule {
public:
    void After(double seconds, std::string name, std::function<void()> action);
    void Cancel(const std::string& name);
    void CancelAll();
    bool Has(const std::string& name) const;
    // Seconds until the named wait ends, 0 when none.
    double Remaining(const std::string& name) const;
    // Moves the named wait's end to seconds from now.
    void SetRemaining(const std::string& name, double seconds);
    // Paused waits do not count down.
    void SetPaused(const std::string& name, bool paused);
    void Advance(double seconds);
    double Now() const { return _now; }

private:
    struct Entry {
        double due = 0;
        std::string name;
        std::function<void()> action;
        bool paused = false;
        double left = 0;  // while paused
        long order = 0;
    };
    Entry* Find(const std::string& name);
    const Entry* Find(const std::string& name) const;

    std::vector<Entry> _entries;
    double _now = 0;
    long _next = 0;
};

}  // namespace game
