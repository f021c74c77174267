#include "engine/testing/ScriptRunner.h"

namespace engine {

ScriptStatus ScriptRunner::Run(const std::string& scriptText) {
    const ScriptParseResult parsed = ParseScript(scriptText);
    if (!parsed.error.empty()) {
        _err << "script: " << parsed.error << '\n';
        return ScriptStatus::ScriptError;
    }
    for (const auto& command : parsed.commands) {
        const ScriptStatus status = RunCommand(command);
        if (status != ScriptStatus::Ok) return status;
    }
    return ScriptStatus::Ok;
}

ScriptStatus ScriptRunner::RunCommand(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    const std::string where = "script line " + std::to_string(c.line) + ": ";
    switch (c.kind) {
        case Kind::Wait:
            _harness.StepSeconds(c.seconds);
            return ScriptStatus::Ok;
        case Kind::WaitFor:
            if (_harness.StepUntil([&] { return _harness.IsShowing(c.target); }, c.seconds)) return ScriptStatus::Ok;
            _err << where << "waitfor timed out after " << c.seconds << " s waiting for \"" << c.target << "\"\n";
            return ScriptStatus::WaitForTimedOut;
        case Kind::Tap:
            if (_harness.Tap(c.target)) return ScriptStatus::Ok;
            _err << where << "nothing to tap: \"" << c.target << "\"\n";
            return ScriptStatus::TargetMissing;
        case Kind::Type:
            if (_harness.Type(c.target, c.text)) return ScriptStatus::Ok;
            _err << where << "no input field: \"" << c.target << "\"\n";
            return ScriptStatus::TargetMissing;
        case Kind::Back:
            _harness.Back();
            return ScriptStatus::Ok;
        case Kind::Screenshot:
            if (!_harness.screenshotter || !_harness.screenshotter(c.target)) {
                _err << where << "could not write the screenshot " << c.target << '\n';
                return ScriptStatus::ScriptError;
            }
            _out << "screenshot: " << c.target << '\n';
            return ScriptStatus::Ok;
        case Kind::Dump:
            _out << _harness.Dump();
            return ScriptStatus::Ok;
    }
    return ScriptStatus::Ok;
}

}  // namespace engine
