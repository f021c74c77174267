#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Drives the app as a user would, on the virtual clock: step frames or seconds, find objects
// by path, tap, type, drag, press back, read texts. The app's headless run uses it as well.
class Harness {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;
    // How long a press rests before the next command.
    static constexpr double PRESS_SECONDS = 0.1;

    explicit Harness(Vector2 screenSize = {1080, 1920});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    World& world() { return *_world; }

    // Loads the scene of that build index (replacing every other) and steps until it is there.
    bool Boot(int buildIndex = 0);
    void StepFrames(int frames = 1);
    void StepSeconds(double seconds);
    // Steps until the predicate holds or the time runs out; true when it held.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& predicate, double seconds);
    double Now() const { return _world->clock().time; }

    // An active object by path from its scene root ("Canvas/Panel/TitleText"); a step may name
    // the n-th active sibling of that name, from 1 ("Content/ModuleCell[3]"). Null when absent.
    GameObject* TryFind(const std::string& path) const;
    // The same, reporting a miss on stderr.
    GameObject* Find(const std::string& path) const;
    // A path, or the exact visible text of a button (or of a text inside one).
    GameObject* FindTarget(const std::string& target) const;

    bool Tap(const std::string& target);
    void TapAt(Vector2 screen);
    // Puts the pointer down there and keeps it down, for PRESS_SECONDS, so the pressed look shows.
    void PressAt(Vector2 screen);
    // Lifts a pointer left down where it is (a click, when it is still over what it pressed);
    // false when none is down.
    bool Release();
    // Focuses the field, replaces its text and ends the edit.
    bool Type(const std::string& target, const std::string& text);
    void TypeInto(InputField& field, const std::string& text);
    // The input field of a target: its own or one inside it.
    InputField* FieldOf(const std::string& target) const;
    bool Drag(const std::string& target, Vector2 delta, float seconds = 0.3f);
    // Presses at from, moves by delta over seconds, rests there for restSeconds (no fling
    // after a rest) and lifts.
    void DragFrom(Vector2 from, Vector2 delta, float seconds = 0.3f, float restSeconds = 0);
    void Back();

    std::optional<std::string> TextOf(const std::string& path) const;
    bool IsActive(const std::string& path) const;
    // True when a text or input field that a person can see (on screen, not faded out, not
    // covered by anything drawn over it) shows text, or when an active object has that path.
    bool IsShowing(const std::string& text) const;
    // A tap at go's centre would reach it now, and a person could see it there.
    bool IsTappable(GameObject& go) const;
    // Why not; empty when it is tappable. Names what covers it.
    std::string WhyNotTappable(GameObject& go) const;
    // Why a drag from go's centre would not be followed by go or the pad it shows through.
    std::string WhyNotDraggable(GameObject& go) const;
    // One line per active object: PATH (numbered where names repeat), COMPONENTS, TEXT, FLAGS,
    // tab-separated.
    std::string Dump() const;

    // Writes a PNG of the current frame; set by the renderer.
    std::function<bool(const std::string& file)> screenshotter;

private:
    void Frame();

    std::unique_ptr<World> _world;
    std::chrono::steady_clock::time_point _lastFrame;
    Subscription _platformPump;
};

}  // namespace engine
