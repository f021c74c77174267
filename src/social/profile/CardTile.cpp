/*
 * Builds the card tile and the grid that repeats it, and fills a tile from a card. BuildCardTile
 * names its parts, and LoadCardTile finds them again by those names, so a rename has to be made in
 * both. The tile's size constants also give the grid its cell size. Showcase tiles load their
 * picture through LoadCardTile, while the grid binds only the name and fetches thumbnails itself.
 */
#include "src/social/profile/CardTile.h"

#include "src/social/profile/OtherUserProfileView.h"
#include "src/ui/IntKeyedPooler.h"
#include "src/ui/LayoutAnchor.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/TableView.h"
#include "src/ui/TableViewCell.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float NAME_BAND = 70;

}  // namespace

// A card's thumbnail with its name below; the shine covers the picture until it is there.
engine::GameObject& BuildCardTile(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& tile = b.Panel(parent, "SmallCardCell", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0}, {CARD_TILE_WIDTH, CARD_TILE_HEIGHT}));
    tile.AddComponent<LayoutAnchor>();
    tile.AddComponent<TableViewCell>();
    tile.AddComponent<engine::LayoutElement>().SetPreferredSize(CARD_TILE_WIDTH, CARD_TILE_HEIGHT);
    // The visible part is SpaceS smaller than the tile and centred, half of it off each side, so
    // neighbouring tiles show a gap of SpaceS although the cells touch.
    auto& views = b.Image(tile, "Views", Theme::Surface, engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-Theme::SpaceS, -Theme::SpaceS}));
    style::Panel(views);
    // The picture begins SpaceXS below the top and is 70 + SpaceXS shorter than its parent, so it
    // ends exactly 70 above the bottom, where the name band starts.
    auto& front = b.Panel(views.gameObject(), "Front", engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -Theme::SpaceXS}, {-2 * Theme::SpaceXS, -(NAME_BAND + Theme::SpaceXS)}));
    auto& picture = front.AddComponent<engine::RawImage>();
    picture.SetRaycastTarget(false);
    front.AddComponent<RemoteImageBehaviour>()._RawImage = &picture;
    // Same rectangle as the picture, but added after it, so it is drawn on top.
    auto& shine = b.Image(views.gameObject(), "LoadingProgressImage", Theme::SurfaceRaised,
                          engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -Theme::SpaceXS}, {-2 * Theme::SpaceXS, -(NAME_BAND + Theme::SpaceXS)}));
    shine.SetRaycastTarget(false);
    auto& name = b.Text(views.gameObject(), "NameText", "CARD", engine::BottomBand(NAME_BAND));
    style::Label(name, FontRole::Caption);
    return tile;
}

engine::GameObject& BuildCardGrid(engine::TemplateBuilder& b, engine::GameObject& parent, engine::GameObject& prefab) {
    auto& scroll = b.ScrollList(parent, "Grid", engine::Stretch());
    auto& list = scroll.gameObject();
    // Stays off until LoadData switches it on, by which time the components below have their
    // settings.
    list.SetActive(false);
    auto& pooler = list.AddComponent<IntKeyedPooler>();
    pooler.key = "FriendCardCell";
    pooler.prefab = &prefab;
    auto& table = list.AddComponent<TableView>();
    table.fixedCol = 3;
    table.cellWidth = static_cast<int>(CARD_TILE_WIDTH);
    table.cellHeight = static_cast<int>(CARD_TILE_HEIGHT);
    auto& grid = list.AddComponent<GridFriendCardsTable>();
    grid.scrollRect = &scroll;
    return list;
}

void LoadCardTile(engine::GameObject& tile, const Card& card, bool loadImage) {
    if (auto* name = tile.FindChild("Views/NameText")) {
        if (auto* text = name->GetComponent<engine::Text>()) text->SetText(card.Card_Full_Name());
    }
    if (!loadImage) return;
    engine::GameObject* front = tile.FindChild("Views/Front");
    auto* image = front ? front->GetComponent<RemoteImageBehaviour>() : nullptr;
    // Without a picture address the shine is left as it is.
    if (!image || card.thumb_image_url.empty()) return;
    // The load can outlast the tile, so the callback holds a Ref. A failed load keeps the shine
    // over the empty picture.
    engine::Ref<engine::GameObject> shine = tile.FindChild("Views/LoadingProgressImage");
    image->Load(card.thumb_image_url, true, [shine](bool, bool success) {
        if (shine && success) shine->SetActive(false);
    });
}

}  // namespace game
