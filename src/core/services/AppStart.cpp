/*
 * Forwards the launch screens' calls to the GameManager that Attach stored in _hub, until Detach
 * clears it. Each forwarding method tests _hub first, so without a hub actions are dropped,
 * yes-or-no questions answer false and the payload reads as an empty string. EnsureHost and
 * StoragePermission also ask GameManager::GetInstance, so they can work before Attach has run.
 */
#include "src/core/services/AppStart.h"

#include "src/core/hub/GameManager.h"
#include "src/core/hub/HubTemplates.h"

#include "engine/ui/PerWorld.h"

namespace game {

AppStart::AppStart(engine::World&) {}

AppStart& AppStart::Current() { return engine::detail::CurrentOf<AppStart>(); }

// The GetInstance test makes repeated calls harmless: a hub is created only when none exists.
void AppStart::EnsureHost() {
    if (!GameManager::GetInstance()) CreateHub();
}

bool AppStart::HostRuns() const { return static_cast<bool>(_hub); }

void AppStart::Initialize() {
    if (_hub) _hub->Initialize();
}

StoragePermissionFlow* AppStart::StoragePermission() {
    // The launch scene asks as soon as it made the host, before the host's first frame.
    GameManager* host = _hub ? _hub.get() : GameManager::GetInstance();
    // Null when neither _hub nor GetInstance gives a host, so callers must test the pointer.
    return host ? &host->StoragePermission() : nullptr;
}

void AppStart::LoadPermissionPopUp() {
    if (_hub) _hub->LoadPermissionPopUp();
}

bool AppStart::IsGameLaunched() const { return _hub && _hub->IsGameLaunched(); }

void AppStart::GameFinishLoading() {
    if (_hub) _hub->GameFinishLoading();
}

void AppStart::SetFinishLoadingCalled(bool called) {
    if (_hub) _hub->SetFinishLoadingCalled(called);
}

void AppStart::LoadOnboardingSteps(const UserDetailsResponseModel& user) {
    if (_hub) _hub->LoadOnboardingSteps(user);
}

std::string AppStart::PendingPayload() const { return _hub ? _hub->PendingPayload() : std::string(); }

// A payload set while _hub is null is not kept for a later Attach.
void AppStart::SetPendingPayload(std::string payload) {
    if (_hub) _hub->SetPendingPayload(std::move(payload));
}

void AppStart::ClearPendingPayload() {
    if (_hub) _hub->ClearPendingPayload();
}

bool AppStart::RoutesPayloads() const { return _hub && _hub->DeepLinks().IsInitialized; }

void AppStart::SetRoutesPayloads(bool routes) {
    if (_hub) _hub->DeepLinks().IsInitialized = routes;
}

void AppStart::Attach(GameManager& hub) { _hub = &hub; }

void AppStart::Detach() { _hub = nullptr; }

}  // namespace game
