/*
 * Answers permission questions from the engine's permissions plus a process-wide record of the
 * last answer for each name. Requests made here, and those of PermissionRequester, feed that
 * record through NoteAnswer, and the rationale check reads it. The record lives only in memory, so
 * it starts empty with each process.
 */
#include "src/core/permissions/PermissionBridge.h"

#include <map>
#include <sstream>

namespace game {

namespace {

struct BridgeState {
    bool runtimeDevice = true;
    std::map<std::string, engine::PermissionAnswer> lastAnswers;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

}  // namespace

bool PermissionBridge::IsRuntimePermissionDevice() { return State().runtimeDevice; }

void PermissionBridge::SetRuntimePermissionDevice(bool runtime) { State().runtimeDevice = runtime; }

void PermissionBridge::RequestPermissions(const std::string& permissions) {
    std::istringstream names(permissions);
    std::string name;
    while (std::getline(names, name, ',')) {
        // Skips empty pieces, so "A,,B" asks for A and B only.
        if (name.empty()) continue;
        // The name is captured by value because the loop reuses the variable for the next one.
        engine::Permissions::Instance().Request(name, [name](engine::PermissionAnswer answer) { NoteAnswer(name, answer); });
    }
}

int PermissionBridge::CheckSelfPermission(const std::string& permission) {
    return engine::Permissions::Instance().IsGranted(permission) ? PERMISSION_GRANTED : PERMISSION_DENIED;
}

bool PermissionBridge::ShouldShowRequestPermissionRationale(const std::string& permission) {
    // A current grant outranks an older refusal still in the record.
    if (engine::Permissions::Instance().IsGranted(permission)) return false;
    const auto& answers = State().lastAnswers;
    const auto it = answers.find(permission);
    return it != answers.end() && it->second == engine::PermissionAnswer::Denied;
}

void PermissionBridge::NoteAnswer(const std::string& permission, engine::PermissionAnswer answer) {
    State().lastAnswers[permission] = answer;
}

// Replaces the whole state, so the run-time device flag also goes back to true.
void PermissionBridge::Reset() { State() = BridgeState{}; }

}  // namespace game
