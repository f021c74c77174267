#pragma once

#include "engine/testing/Harness.h"
#include "engine/testing/Script.h"

#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace engine {

// Exit statuses of a scripted run.
enum class ScriptStatus { Ok = 0, ScriptError = 2, WaitForTimedOut = 3, TargetMissing = 4 };

// Runs drive-script commands over a harness; dump goes to out, failures to err. tap and type
// wait, as a person would, until their target is there, seen and would take the tap (at most
// DEFAULT_WAITFOR_SECONDS); one that never gets there stops the script with WaitForTimedOut
// and says what is in the way, one that never appears with TargetMissing. press puts the
// pointer down on its target and leaves it there, through waits and screenshots, until release
// or the next tap, press or type lifts it.
class ScriptRunner {
public:
    ScriptRunner(Harness& harness, std::ostream& out, std::ostream& err) : _harness(harness), _out(out), _err(err) {}

    // The virtual time at which the whole run ends: a script still waiting then stops with
    // WaitForTimedOut. None by default.
    void SetDeadline(double time) { _deadline = time; }

    ScriptStatus Run(const std::string& scriptText);
    ScriptStatus RunCommand(const ScriptCommand& command);

private:
    enum class Waited { Ready, TimedOut, DeadlineReached };
    // Steps frames until ready holds, for at most seconds and never past the deadline.
    Waited StepUntil(const std::function<bool()>& ready, double seconds);
    // Waits until find gives an object that would take a tap; null when it never did, after
    // reporting why on err with the status to return.
    GameObject* AwaitTappable(const ScriptCommand& c, const std::function<GameObject*()>& find,
                              ScriptStatus& failure);
    ScriptStatus DeadlineReached(const ScriptCommand& c);
    std::string Where(const ScriptCommand& c) const;

    Harness& _harness;
    std::ostream& _out;
    std::ostream& _err;
    double _deadline = std::numeric_limits<double>::infinity();
};

}  // namespace engine
