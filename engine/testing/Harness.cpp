/*
 * Plays a user against a world on a virtual clock, with pointer, key and text input going in
 * through the event system and the world's state read back out. Whatever takes time ends up in
 * Frame, which steps the world by 1/60 s, so a script's waits are counted in frames and not in
 * real seconds. Input calls step at least one frame after the event, so the app has reacted before
 * the next command. Targets are resolved by FindTarget to an object, and the input then goes to
 * the centre of that object's rectangle.
 */
#include "engine/testing/Harness.h"

#include "engine/device/PlatformPump.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/services/MqttClient.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HarnessSight.h"
#include "engine/tasks/WorkerPool.h"
#include "engine/testing/ObjectDump.h"
#include "engine/testing/ObjectPath.h"
#include "engine/log/Log.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace engine {

namespace {

Vector2 Centre(const GameObject& go) { return go.transform().WorldRect().center(); }

// The shown text of a label or field, rich-text tags removed.
std::optional<std::string> ShownText(const GameObject& go) {
    // An object with both components answers with the field's entered text, which is taken as it
    // is, without tag stripping.
    if (auto* field = go.GetComponent<InputField>()) return field->text();
    if (auto* text = go.GetComponent<Text>()) return Text::StripRichText(text->text());
    return std::nullopt;
}

// A label whose graphic is switched off or clear shows nothing.
bool IsDrawn(const GameObject& go) {
    if (go.GetComponent<InputField>()) return true;
    const Text* text = go.GetComponent<Text>();
    return text && text->isActiveAndEnabled() && text->color().a > 0;
}

template <typename F>
void ForEachActive(F&& f) {
    for (const auto& scene : World::Current().Scenes()) {
        if (!scene->isLoaded()) continue;
        for (GameObject* root : scene->GetRootGameObjects())
            root->Visit([&](GameObject& go) {
                if (!go.activeInHierarchy()) return false;
                f(go);
                return true;
            });
    }
}

// The object up from go (itself included) that takes clicks.
GameObject* ClickableAncestor(GameObject& go) {
    // The search runs upwards from go, so the innermost handler wins: a label in a button inside a
    // clickable panel gives the button.
    for (GameObject* node = &go; node; node = node->parent())
        for (const auto& c : node->components())
            if (dynamic_cast<IPointerClickHandler*>(c.get())) return node;
    return nullptr;
}

}  // namespace

// The world has to exist before the pump is installed on it. Members are destroyed in reverse
// order of declaration, so the subscription ends while the world is still there.
Harness::Harness(Vector2 screenSize) : _world(std::make_unique<World>()) {
    _world->SetScreenSize(screenSize);
    _platformPump = InstallPlatformPump(*_world);
}

Harness::~Harness() = default;

// False means either that no load could be started or that it was not done within 10 virtual
// seconds.
bool Harness::Boot(int buildIndex) {
    auto op = SceneManager::LoadSceneAsync(buildIndex, LoadSceneMode::Single);
    if (!op) return false;
    return StepUntil([&] { return op->isDone; }, 10.0);
}

void Harness::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
}

void Harness::StepSeconds(double seconds) {
    // The 1e-9 absorbs rounding in the summed frame times, which could otherwise leave the clock a
    // hair short of the end and cost an extra frame.
    const double end = Now() + seconds - 1e-9;
    while (Now() < end) Frame();
}

// Virtual time runs as fast as the machine allows, except while real transfers, background jobs
// or a chat broker connection are out: then a frame takes at least its own length of real time,
// so replies, extracted files and other users' messages arrive in the virtual seconds that a
// script or test waits for them.
void Harness::Frame() {
    const auto frameLength = std::chrono::duration<double>(FRAME_SECONDS);
    // The wait is up to a point in time, not for a length, so a frame that already took longer
    // than 1/60 s adds no sleep.
    if (CurlHttpClient::TransfersInFlight() > 0 || WorkerPool::Instance().IsBusy() || MqttClient::ClientsOpen() > 0)
        std::this_thread::sleep_until(_lastFrame + frameLength);
    // Stamped before the step, so the time the step itself takes counts towards the next frame's
    // wait.
    _lastFrame = std::chrono::steady_clock::now();
    _world->Step(FRAME_SECONDS);
}

bool Harness::StepUntil(const std::function<bool()>& predicate, double seconds) {
    const double end = Now() + seconds;
    // The predicate is tested before the clock, so a condition that already holds costs no frame,
    // and one that comes true in the last frame still counts.
    while (!predicate()) {
        if (Now() >= end) return false;
        Frame();
    }
    return true;
}

GameObject* Harness::TryFind(const std::string& path) const { return detail::FindActiveByPath(*_world, path); }

GameObject* Harness::Find(const std::string& path) const {
    GameObject* go = TryFind(path);
    if (!go) Log::Warning("harness", "no active object at \"" + path + "\"");
    return go;
}

GameObject* Harness::FindTarget(const std::string& target) const {
    // A path match wins over a text match, even when it cannot be tapped.
    if (GameObject* go = TryFind(target)) return go;
    // A control before a plain label of the same text, one that takes the tap now first.
    GameObject* best = nullptr;
    int bestRank = -1;
    ForEachActive([&](GameObject& go) {
        auto shown = ShownText(go);
        if (!shown || *shown != target) return;
        GameObject* clickable = ClickableAncestor(go);
        GameObject* candidate = clickable ? clickable : &go;
        // Ranks run from 0 to 3: a blocked label 0, a tappable label 1, a blocked control 2, a
        // tappable control 3. A covered button thus still beats a free label of the same text.
        // Equal ranks keep the first one found.
        const int rank = (clickable ? 2 : 0) + (IsTappable(*candidate) ? 1 : 0);
        if (rank <= bestRank) return;
        best = candidate;
        bestRank = rank;
    });
    return best;
}

bool Harness::Tap(const std::string& target) {
    GameObject* go = FindTarget(target);
    if (!go) return false;
    // True tells that the target was found, not that it took the tap: whatever lies on top at that
    // point gets it, as with a finger.
    TapAt(Centre(*go));
    return true;
}

void Harness::TapAt(Vector2 screen) {
    EventSystem::current().Tap(screen);
    StepFrames(1);
}

void Harness::PressAt(Vector2 screen) {
    EventSystem::current().PointerDown(screen);
    StepSeconds(PRESS_SECONDS);
}

bool Harness::Release() {
    EventSystem& events = EventSystem::current();
    if (!events.isPointerDown()) return false;
    events.PointerUp(events.pointer().position);
    StepFrames(1);
    return true;
}

bool Harness::Type(const std::string& target, const std::string& text) {
    InputField* field = FieldOf(target);
    if (!field) return false;
    TypeInto(*field, text);
    return true;
}

InputField* Harness::FieldOf(const std::string& target) const {
    GameObject* go = FindTarget(target);
    return go ? go->GetComponentInChildren<InputField>() : nullptr;
}

void Harness::TypeInto(InputField& field, const std::string& text) {
    // The tap and the later frame run app code that may destroy the field, so the reference is
    // tested after each of them before the field is used again.
    Ref<InputField> ref(field);
    TapAt(Centre(field.gameObject()));
    if (!ref) return;
    // The tap may have landed on something else or not given focus, so the edit is started
    // directly.
    if (!ref->isFocused()) ref->ActivateInputField();
    ref->SetText("");
    ref->TypeText(text);
    StepFrames(1);
    if (ref) ref->DeactivateInputField();
    StepFrames(1);
}

bool Harness::Drag(const std::string& target, Vector2 delta, float seconds) {
    GameObject* go = FindTarget(target);
    if (!go) return false;
    DragFrom(Centre(*go), delta, seconds);
    return true;
}

void Harness::DragFrom(Vector2 from, Vector2 delta, float seconds, float restSeconds) {
    // At least two moves, however short the drag. The default 0.3 s gives 18 moves, one a frame.
    const int steps = std::max(2, static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
    auto& events = EventSystem::current();
    events.PointerDown(from);
    StepFrames(1);
    for (int i = 1; i <= steps; ++i) {
        // Each position is worked out from the start point, so rounding does not build up, and the
        // last move lands on the full delta.
        events.PointerMove(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
        StepFrames(1);
    }
    if (restSeconds > 0) StepSeconds(restSeconds);
    events.PointerUp(from + delta);
    StepFrames(1);
}

void Harness::Back() {
    Input::PressKey(KeyCode::Escape);
    StepFrames(1);
}

std::optional<std::string> Harness::TextOf(const std::string& path) const {
    GameObject* go = TryFind(path);
    return go ? ShownText(*go) : std::nullopt;
}

bool Harness::IsActive(const std::string& path) const { return TryFind(path) != nullptr; }

bool Harness::IsShowing(const std::string& text) const {
    if (TryFind(text)) return true;
    bool found = false;
    ForEachActive([&](GameObject& go) {
        // The walk cannot be stopped from in here, so once a match is found the remaining objects
        // are passed over.
        if (found) return;
        auto shown = ShownText(go);
        // A part of the shown text is enough here, while FindTarget wants the whole of it. The
        // sight test comes last because it searches the scenes for covers.
        found = shown && shown->find(text) != std::string::npos && IsDrawn(go) && detail::IsSeen(go);
    });
    return found;
}

bool Harness::IsTappable(GameObject& go) const { return WhyNotTappable(go).empty(); }
std::string Harness::WhyNotTappable(GameObject& go) const { return detail::TapBlocker(go); }
std::string Harness::WhyNotDraggable(GameObject& go) const { return detail::DragBlocker(go); }

std::string Harness::Dump() const {
    std::string out;
    ForEachActive([&](GameObject& go) {
        out += detail::IndexedPath(go);
        out += '\t';
        out += ComponentNames(go);
        out += '\t';
        out += EscapeForDump(ShownText(go).value_or(""));
        out += '\t';
        // The flag goes to the object that handles the click itself, so a label inside a button is
        // listed without it.
        if (ClickableAncestor(go) == &go && IsTappable(go)) out += "tappable";
        out += '\n';
    });
    return out;
}

}  // namespace engine
