/*
 * Connects deep links and the back key to the hub.
 */
#include "src/core/routing/RoutingSetup.h"

#include "src/core/hub/GameManager.h"
#include "src/core/routing/AndroidBack.h"
#include "src/core/routing/DeepLinkManager.h"

#include "engine/core/GameObject.h"

namespace game {

void AttachRouting(GameManager& hub) {
    DeepLinkManager::RegisterWithHub(hub);
    // Looked up first, so a repeated call adds no second AndroidBack.
    if (!hub.gameObject().GetComponent<AndroidBack>()) hub.gameObject().AddComponent<AndroidBack>();
}

}  // namespace game
