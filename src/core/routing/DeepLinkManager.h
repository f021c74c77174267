#pragma once

#include "src/model/Modules.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/core/navigation/SceneType.h"
#include "src/core/routing/Others.h"

#include <any>
#include <string>
#include <vector>

namespace game {

class GameManager;

// Turns a push or deep-link payload into a scene switch with its hand-over table, once the
// module behind the target is unlocked for the user; explains the lock otherwise. One per
// run; its launch state (IsInitialized, deeplinkAction) is kept by the hub.
class DeepLinkManager : public PayloadRouter {
public:
    // The router of the current run.
    static DeepLinkManager& Current();
    // Makes the hub hand its pending payloads to this router.
    static void RegisterWithHub(GameManager& hub);

    // Parses and routes a payload text; a text that is not an Others routes nothing.
    void LoadPayLoadData(const std::string& json) override;
    // Routes one payload.
    void SwitchScreen(const Others& payload);

    // The steps of a routing; data is what goes under "Data", none for no entry.
    void CheckLock(std::any data, int tabNumber, int mod_Id);
    void CreateScreen(std::any data, int tabNumber);
    void CreateLockedAlert(const Modules& module) const;

    std::string type;  // the type routed last; also the hand-over's "NotificationType"
    SceneType sceneType = SceneType::None;

private:
    // The module with mod_Id decides: an unlock opens the screen, a lock explains itself.
    void DecideByModule(const std::vector<Modules>& modules, std::any data, int tabNumber, int mod_Id);
    // The hub's deeplinkAction, when set, hears whether a screen opened.
    static void Report(bool opened);
};

}  // namespace game
