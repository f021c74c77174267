#pragma once

#include "engine/testing/Harness.h"
#include "engine/testing/Script.h"

#include <ostream>
#include <string>

namespace engine {

// Exit statuses of a scripted run.
enum class ScriptStatus { Ok = 0, ScriptError = 2, WaitForTimedOut = 3, TargetMissing = 4 };

// Runs drive-script commands over a harness; dump goes to out, failures to err.
class ScriptRunner {
public:
    ScriptRunner(Harness& harness, std::ostream& out, std::ostream& err) : _harness(harness), _out(out), _err(err) {}

    ScriptStatus Run(const std::string& scriptText);
    ScriptStatus RunCommand(const ScriptCommand& command);

private:
    Harness& _harness;
    std::ostream& _out;
    std::ostream& _err;
};

}  // namespace engine
