/*
 * Relays launch steps and the pending payload to the hub between Attach and Detach. Nothing is
 * stored here besides the hub reference, so the payload and the routing flag live in the hub.
 */
#include "src/core/services/Launch.h"

#include "src/core/hub/GameManager.h"

#include "engine/ui/PerWorld.h"

namespace game {

namespace {
// The function-local static is created on the first call and then shared, so each call to Current
// looks in the same per-world store.
engine::detail::PerWorld<Launch>& AllLaunches() {
    static engine::detail::PerWorld<Launch> all;
    return all;
}
}  // namespace

Launch::Launch(engine::World&) {}

Launch& Launch::Current() { return AllLaunches().Get(); }

void Launch::Initialize() {
    if (_hub) _hub->Initialize();
}

// Only _hub is consulted, so this stays null until Attach has run.
StoragePermissionFlow* Launch::StoragePermission() { return _hub ? &_hub->StoragePermission() : nullptr; }

void Launch::LoadPermissionPopUp() {
    if (_hub) _hub->LoadPermissionPopUp();
}

bool Launch::IsGameLaunched() const { return _hub && _hub->IsGameLaunched(); }

void Launch::GameFinishLoading() {
    if (_hub) _hub->GameFinishLoading();
}

void Launch::SetFinishLoadingCalled(bool called) {
    if (_hub) _hub->SetFinishLoadingCalled(called);
}

std::string Launch::PendingPayload() const { return _hub ? _hub->PendingPayload() : std::string(); }

void Launch::SetPendingPayload(std::string payload) {
    if (_hub) _hub->SetPendingPayload(std::move(payload));
}

void Launch::ClearPendingPayload() {
    if (_hub) _hub->ClearPendingPayload();
}

// False can mean either that no hub is attached or that the hub's deep links are not initialised
// yet.
bool Launch::RoutesPayloads() const { return _hub && _hub->DeepLinks().IsInitialized; }

void Launch::SetRoutesPayloads(bool routes) {
    if (_hub) _hub->DeepLinks().IsInitialized = routes;
}

void Launch::Attach(GameManager& hub) { _hub = &hub; }

void Launch::Detach() { _hub = nullptr; }

}  // namespace game
