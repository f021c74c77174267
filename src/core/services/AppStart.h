#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class World;
}

namespace game {

class GameManager;
class StoragePermissionFlow;
struct UserDetailsResponseModel;

// The app's start as the launch screens drive it, and the launch payload waiting to be routed.
// One per world; it does nothing while no hub runs.
class AppStart {
public:
    explicit AppStart(engine::World& world);
    static AppStart& Current();

    // Makes the app's host object (kept across scenes) when the first scene has none yet.
    static void EnsureHost();
    // The host runs: the start-up can go on.
    bool HostRuns() const;
    // Once per run; safe to repeat.
    void Initialize();
    // The storage permission's flow; null while no hub runs.
    StoragePermissionFlow* StoragePermission();
    void LoadPermissionPopUp();
    bool IsGameLaunched() const;
    // The start-up has routed the user (or the payload).
    void GameFinishLoading();
    void SetFinishLoadingCalled(bool called);
    // Routes the user by the onboarding steps of the record.
    void LoadOnboardingSteps(const UserDetailsResponseModel& user);

    // The push or engagement payload waiting to be routed (JSON of Others).
    std::string PendingPayload() const;
    void SetPendingPayload(std::string payload);
    void ClearPendingPayload();
    // The start-up has decided where the user goes: payloads are routed as they arrive.
    bool RoutesPayloads() const;
    void SetRoutesPayloads(bool routes);

    void Attach(GameManager& hub);
    void Detach();

private:
    engine::Ref<GameManager> _hub;
};

}  // namespace game
