/*
 * Fills a carousel tile from a collection and, on a tap, fetches that collection's groups and
 * opens a screen listing them. Load must run first, since the request uses the id it stores. The
 * reply arrives later, so the callback holds a reference to the tile and checks it before going
 * on.
 */
#include "src/collection/groups/CollectionCell.h"

#include "src/collection/CardPanels.h"
#include "src/collection/groups/CollectionGroupView.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/ui/Theme.h"
#include "src/ui/art/CardArt.h"
#include "src/collection/CollectionAPI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

bool IsShortcut(const std::string& name) { return name == "wishList" || name == "allCards"; }

}  // namespace

void CollectionCell::Load(const NewCollection& collectionItem, int cellIndex) {
    item = collectionItem;
    index = cellIndex;
    collectionName = item.collection_name;
    imageURL = item.abs_collection_image_url;
    id = item._id;
    if (collectionNameText) {
        collectionNameText->SetText(collectionName);
        collectionNameText->gameObject().SetActive(!IsShortcut(collectionName));
    }
    if (iconImage) {
        // Only the shortcut tiles show the icon; other tiles hide it and show their name instead.
        const bool shortcut = IsShortcut(collectionName);
        // The shortcut tiles carry the app's own art in place of a picture.
        if (shortcut)
            iconImage->SetArt(collectionName == "wishList" ? art::WishStar() : art::CardBackPattern(),
                              {Theme::Primary, Theme::SurfaceRaised});
        iconImage->gameObject().SetActive(shortcut);
    }
}

void CollectionCell::TapAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    CallAPI();
}

// Leaves before the spinner starts when there is no api, so nothing is left spinning. A failure
// other than a timeout just stops the spinner; on a timeout the alert gets a callback that runs
// this method again, spinner included.
void CollectionCell::CallAPI() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    Spinner::Current().StartOnTop();
    CollectionAPI(api).GetCollectionGroupForCollectionId(
        id, "", "100", [self = engine::Ref(this)](bool success, std::vector<CollectionGroup> groups, bool isTimeout) {
            // Stopped before the tile is checked, or a tile gone in the meantime would leave the
            // spinner on.
            Spinner::Current().Stop();
            if (!self) return;
            if (success) {
                UIManager* ui = UIManager::Instance();
                engine::GameObject* screen = ui ? ui->CreateSubScreen(GROUP_LIST_PATH, 2, true) : nullptr;
                if (auto* list = screen ? screen->GetComponentInChildren<CollectionGroupView>(true) : nullptr)
                    list->SetData(groups);
                return;
            }
            if (isTimeout)
                ShowTimeoutAlert([self] {
                    if (self) self->CallAPI();
                });
        });
}

}  // namespace game
