/*
 * Carries out a parsed script against the harness, one command after another. Commands that need
 * an object first step frames until it can be used, through AwaitTappable, which like wait and
 * waitfor rests on StepUntil. StepUntil holds each wait to both its own limit and the run's
 * deadline. The first command that fails ends the run with its status, and the reason goes to
 * _err; screenshot notices and dumps go to _out.
 */
#include "engine/testing/ScriptRunner.h"

#include <algorithm>

namespace engine {

namespace {

// Below a frame's length: a wait that ends on a frame's edge takes no frame more.
constexpr double TIME_EPSILON = 1e-9;

const char* VerbOf(ScriptCommand::Kind kind) {
    using Kind = ScriptCommand::Kind;
    switch (kind) {
        case Kind::Wait: return "wait";
        case Kind::WaitFor: return "waitfor";
        case Kind::Tap: return "tap";
        case Kind::Press: return "press";
        case Kind::Release: return "release";
        case Kind::Type: return "type";
        case Kind::Drag: return "drag";
        case Kind::Back: return "back";
        case Kind::Screenshot: return "screenshot";
        case Kind::Dump: return "dump";
    }
    return "";
}

}  // namespace

// The whole script is parsed before anything runs, so a mistake on the last line stops it before
// the first command.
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
    // One finger: a press held from before lifts first.
    if (c.kind == Kind::Tap || c.kind == Kind::Press || c.kind == Kind::Type || c.kind == Kind::Drag) _harness.Release();
    switch (c.kind) {
        case Kind::Wait:
            // The condition is never true, so TimedOut is the normal end of a wait; only the run's
            // deadline makes it fail.
            if (StepUntil([] { return false; }, c.seconds) == Waited::DeadlineReached) return DeadlineReached(c);
            return ScriptStatus::Ok;
        case Kind::WaitFor:
            // The text is looked for before the clock, so one already showing succeeds without a
            // frame, even with a limit of 0.
            switch (StepUntil([&] { return _harness.IsShowing(c.target); }, c.seconds)) {
                case Waited::Ready: return ScriptStatus::Ok;
                case Waited::DeadlineReached: return DeadlineReached(c);
                case Waited::TimedOut: break;
            }
            _err << Where(c) << "waitfor timed out after " << c.seconds << " s waiting for \"" << c.target << "\"\n";
            return ScriptStatus::WaitForTimedOut;
        case Kind::Tap: {
            ScriptStatus failure = ScriptStatus::Ok;
            GameObject* go = AwaitTappable(c, [&] { return _harness.FindTarget(c.target); }, failure);
            if (!go) return failure;
            // The rectangle is read after the wait, so the tap goes to where the object is now,
            // not where it was first seen.
            _harness.TapAt(go->transform().WorldRect().center());
            return ScriptStatus::Ok;
        }
        // The finger stays down afterwards: "press A", "wait 1", "release" holds A for about a
        // second. A tap, press, type or drag in between lifts it first.
        case Kind::Press: {
            ScriptStatus failure = ScriptStatus::Ok;
            GameObject* go = AwaitTappable(c, [&] { return _harness.FindTarget(c.target); }, failure);
            if (!go) return failure;
            _harness.PressAt(go->transform().WorldRect().center());
            return ScriptStatus::Ok;
        }
        case Kind::Drag: {
            ScriptStatus failure = ScriptStatus::Ok;
            GameObject* go = AwaitTappable(c, [&] { return _harness.FindTarget(c.target); }, failure);
            if (!go) return failure;
            // The script counts rows down the screen; the canvas's y axis points up. The finger
            // rests before it lifts, so what it dragged stays where it was put.
            _harness.DragFrom(go->transform().WorldRect().center(),
                              {static_cast<float>(c.dx), static_cast<float>(-c.dy)}, 0.3f, 1.0f);
            return ScriptStatus::Ok;
        }
        case Kind::Release:
            // Only the explicit command treats an idle finger as an error; the lift before a tap,
            // press, type or drag ignores the result.
            if (!_harness.Release()) {
                _err << Where(c) << "release: nothing is pressed\n";
                return ScriptStatus::ScriptError;
            }
            return ScriptStatus::Ok;
        case Kind::Type: {
            ScriptStatus failure = ScriptStatus::Ok;
            // Hands back the field's object rather than the field, so that typing waits under the
            // same rules as tapping.
            auto findField = [&]() -> GameObject* {
                InputField* field = _harness.FieldOf(c.target);
                return field ? &field->gameObject() : nullptr;
            };
            GameObject* go = AwaitTappable(c, findField, failure);
            if (!go) return failure;
            _harness.TypeInto(*go->GetComponent<InputField>(), c.text);
            return ScriptStatus::Ok;
        }
        case Kind::Back:
            _harness.Back();
            return ScriptStatus::Ok;
        case Kind::Screenshot:
            // An unset std::function throws when called, so it is tested first; either case
            // reports the same failure.
            if (!_harness.screenshotter || !_harness.screenshotter(c.target)) {
                _err << Where(c) << "could not write the screenshot " << c.target << '\n';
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

// Checks the condition, then the time, then steps one frame, so a condition met on the last frame
// still counts as Ready.
ScriptRunner::Waited ScriptRunner::StepUntil(const std::function<bool()>& ready, double seconds) {
    const double end = _harness.Now() + seconds;
    // At time 8 with a limit of 10 and a deadline of 15, end is 18 and stop is 15, so running out
    // gives DeadlineReached. If both fall together, it is TimedOut.
    const double stop = std::min(end, _deadline);
    while (!ready()) {
        // Ten steps of 0.1 added up in doubles give 0.9999999999999999; without the epsilon a wait
        // of 1 second would take an eleventh frame.
        if (_harness.Now() >= stop - TIME_EPSILON) return stop < end ? Waited::DeadlineReached : Waited::TimedOut;
        _harness.StepFrames(1);
    }
    return Waited::Ready;
}

// Returns the object once it can be used, or null with failure set; failure is left alone on
// success. The wait is always DEFAULT_WAITFOR_SECONDS, as the script gives no limit for these
// commands.
GameObject* ScriptRunner::AwaitTappable(const ScriptCommand& c, const std::function<GameObject*()>& find,
                                        ScriptStatus& failure) {
    GameObject* go = nullptr;
    bool appeared = false;
    std::string why;
    const Waited waited = StepUntil([&] {
        // Searched anew on every check, since an object found earlier may have been destroyed or
        // replaced by a frame in between.
        go = find();
        // Stays true once the object has been seen, which later separates a missing target from
        // one that never became usable.
        appeared = appeared || go;
        // The null case must come first, as the other two dereference go. An empty reason means
        // ready; otherwise the latest one ends up in the message.
        why = !go ? "it is gone" : c.kind == ScriptCommand::Kind::Drag ? _harness.WhyNotDraggable(*go) : _harness.WhyNotTappable(*go);
        return go && why.empty();
    }, DEFAULT_WAITFOR_SECONDS);
    // No frame has run since the last check, so go is still the object that passed it.
    if (waited == Waited::Ready) return go;
    if (waited == Waited::DeadlineReached) {
        failure = DeadlineReached(c);
    } else if (!appeared) {
        _err << Where(c) << (c.kind == ScriptCommand::Kind::Type ? "no input field: \"" : "nothing to tap: \"")
             << c.target << "\" (waited " << DEFAULT_WAITFOR_SECONDS << " s)\n";
        failure = ScriptStatus::TargetMissing;
    } else {
        _err << Where(c) << '"' << c.target << (c.kind == ScriptCommand::Kind::Drag ? "\" could not be dragged after " : "\" was not tappable after ") << DEFAULT_WAITFOR_SECONDS
             << " s: " << why << '\n';
        failure = ScriptStatus::WaitForTimedOut;
    }
    return nullptr;
}

// Shares its status with a waitfor that timed out; only the message tells the two apart.
ScriptStatus ScriptRunner::DeadlineReached(const ScriptCommand& c) {
    _err << Where(c) << "the run's time limit (" << _deadline << " s) ran out during " << VerbOf(c.kind) << '\n';
    return ScriptStatus::WaitForTimedOut;
}

std::string ScriptRunner::Where(const ScriptCommand& c) const { return "script line " + std::to_string(c.line) + ": "; }

}  // namespace engine
