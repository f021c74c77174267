/*
 * Fills the cell of an owned battle pack and, on a tap, starts matchmaking with that pack and
 * closes the store.
 */
#include "src/packwars/store/InventoryPackItemPW.h"

#include "src/core/GameServices.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/match/PackwarGameController.h"
#include "src/packwars/session/MatchSessionController.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace game {

void InventoryPackItemPW::Load(const PackDetail& pack, int position) {
    item = pack;
    if (nameText) nameText->SetText(pack.pack_name);
    if (descriptionText) descriptionText->SetText(pack.pack_description);
    // Positions count from 0 but are shown from 1.
    if (positionText) positionText->SetText(std::to_string(position + 1));
    if (picture) picture->Load(pack.abs_pack_image_url);
    pack_ids.push_back(pack.pack_id);
}

void InventoryPackItemPW::TapAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    const auto& scene = PackwarsViewController::instance;
    if (!scene) return;
    // The store's badge starts from this count when the store is next enabled.
    scene->battlePackCount -= 1;
    // The store goes first: this cell is inside it.
    const PackDetail pack = item;
    // Init gets the local copy, so the pack does not depend on this cell, which goes with the
    // store destroyed below.
    if (scene->gameController && scene->gameController->sessionController)
        scene->gameController->sessionController->Init(pack);
    if (scene->store) engine::Destroy(scene->store.get());
}

}  // namespace game
