/*
 * Answers permission requests in two steps: Request settles the answer and queues it, and Poll
 * later records it as the permission's state and runs the callback. Until that Poll, IsGranted
 * still gives the old state. Answers come from the scripted queue first, then from the
 * grant-everything setting.
 */
#include "engine/device/Permissions.h"

#include <utility>

namespace engine {

Permissions& Permissions::Instance() {
    static Permissions permissions;
    return permissions;
}

bool Permissions::IsGranted(const std::string& permission) const { return StateOf(permission) == State::Granted; }

void Permissions::Request(const std::string& permission, std::function<void(PermissionAnswer)> callback) {
    PermissionAnswer answer = PermissionAnswer::Granted;
    switch (StateOf(permission)) {
        case State::Granted: answer = PermissionAnswer::Granted; break;
        case State::Blocked: answer = PermissionAnswer::DeniedAndDontAskAgain; break;
        case State::NotAsked:
        // A plain denial may be asked again. With Denied and Granted scripted, the first request
        // is denied and, once that is delivered, a second one asks again and is granted.
        case State::Denied: answer = Ask(permission); break;
    }
    _pending.push_back({permission, std::move(callback), answer});
}

void Permissions::Poll() {
    // A callback may request again: that answer waits for the next Poll.
    auto due = std::exchange(_pending, {});
    // The batch was moved out of _pending, so a callback that calls Request adds to a different
    // vector and does not disturb this loop.
    for (auto& pending : due) {
        // Applied before the callback, so IsGranted called inside it agrees with the answer.
        Apply(pending.permission, pending.answer);
        if (pending.callback) pending.callback(pending.answer);
    }
}

void Permissions::ScriptAnswers(const std::string& permission, std::vector<PermissionAnswer> answers) {
    auto& queue = _scripted[permission];
    queue.insert(queue.end(), answers.begin(), answers.end());
    // Overrides an earlier grant or block, since either would be answered without using the
    // script.
    _states[permission] = State::NotAsked;
}

void Permissions::SetGranted(const std::string& permission, bool granted) {
    _states[permission] = granted ? State::Granted : State::Denied;
}

Permissions::State Permissions::StateOf(const std::string& permission) const {
    const auto it = _states.find(permission);
    if (it != _states.end()) return it->second;
    // A permission with no recorded state follows the constructor's setting.
    return _grantEverything ? State::Granted : State::NotAsked;
}

PermissionAnswer Permissions::Ask(const std::string& permission) {
    _asked.push_back(permission);
    PermissionAnswer answer = _grantEverything ? PermissionAnswer::Granted : PermissionAnswer::Denied;
    if (auto it = _scripted.find(permission); it != _scripted.end() && !it->second.empty()) {
        // Each ask uses up one answer at request time, so two requests before a Poll take two.
        answer = it->second.front();
        it->second.pop_front();
    }
    return answer;
}

// The answer takes effect when the user gives it, that is when it is delivered.
void Permissions::Apply(const std::string& permission, PermissionAnswer answer) {
    switch (answer) {
        case PermissionAnswer::Granted: _states[permission] = State::Granted; break;
        case PermissionAnswer::Denied: _states[permission] = State::Denied; break;
        case PermissionAnswer::DeniedAndDontAskAgain: _states[permission] = State::Blocked; break;
    }
}

}  // namespace engine
