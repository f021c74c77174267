/*
 * Builds the object tree of a grid tile and hands the tile component references to the parts it
 * fills later. The root carries the button; under it lie the face, the stats side, the picked mark
 * and the BUY PACK cover. The texts that depend on a card start empty, so Load has to run before
 * the tile can show one.
 */
#include "src/contest/ContestTemplateParts.h"
#include "src/contest/grid/ContestCardTile.h"
#include "src/ui/Icons.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace game {

using contest_parts::Label;

// One grid tile: the card's face, or the "BUY PACK" store tile.
engine::GameObject& BuildContestCardTile(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ContestCardTile", engine::Centered(300, 420));
    auto& ground = root.AddComponent<engine::Image>();
    ground.SetColor(Theme::Surface);
    style::Panel(ground);
    auto& button = root.AddComponent<engine::Button>();
    auto& tile = root.AddComponent<ContestCardTile>();
    tile.button = engine::Ref(&button);
    // The click holds a checked reference, so a click after the tile is gone does nothing.
    button.onClick.Add([self = engine::Ref(&tile)] {
        if (self) self->TapAction();
    });
    auto& face = b.Panel(root, "CardView", engine::Stretch());
    tile.cardView = engine::Ref(&face);
    auto& remote = contest_parts::RemotePicture(b, face, "Picture", engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -12}, {-24, -150}));
    tile.picture = remote._RawImage;
    tile.remoteImage = engine::Ref(&remote);
    tile.nameText = engine::Ref(&Label(b, face, "NameText", "", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {-16, 56}), FontRole::Caption));
    tile.nameText->SetColor(Theme::Text);
    tile.positionText = engine::Ref(&Label(b, face, "PositionText", "", engine::Anchored({0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 16}, {0, 60}), FontRole::Body));
    tile.multiplierText = engine::Ref(&Label(b, face, "MultiplierText", "", engine::Anchored({0.5f, 0}, {1, 0}, {0.5f, 0}, {0, 16}, {0, 60}), FontRole::Number));
    tile.multiplierText->SetColor(Theme::Coin);
    tile.countText = engine::Ref(&Label(b, face, "CountText", "", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-16, -16}, {90, 56}), FontRole::Number));
    auto& back = b.Panel(root, "BackView", engine::Stretch());
    tile.backView = engine::Ref(&back);
    Label(b, back, "TitleText", "STATS", engine::TopBand(80), FontRole::Heading).SetColor(Theme::Primary);
    tile.statsText = engine::Ref(&Label(b, back, "StatsText", "", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -30}, {-24, -110}), FontRole::Body));
    // Matches isFlipped's default of false. The mark and the BUY PACK cover are not hidden here;
    // the first Load sets them.
    back.SetActive(false);
    auto& picked = b.Image(root, "PickedMark", Theme::Success, engine::Anchored({0, 1}, {0, 1}, {0, 1}, {12, -12}, {80, 80}));
    picked.SetCornerRadius(Theme::RadiusPill);
    // The mark is only a sign: pointer hits are left to the tile's root, where the button sits.
    picked.SetRaycastTarget(false);
    Label(b, picked.gameObject(), "Icon", icon::Check, engine::Stretch(), FontRole::Icon);
    tile.pickedMark = engine::Ref(&picked.gameObject());
    auto& pack = b.Image(root, "BuyPackView", Theme::Primary, engine::Stretch());
    pack.SetCornerRadius(Theme::RadiusMedium);
    // Stretched over the whole root, the cover has to leave pointer hits to it as well, or the
    // button would not be what is hit.
    pack.SetRaycastTarget(false);
    Label(b, pack.gameObject(), "Icon", icon::Store, engine::Anchored({0, 0.6f}, {1, 0.95f}, {0.5f, 0.5f}, {0, 0}, {0, 0}), FontRole::Icon).SetColor(Theme::OnPrimary);
    Label(b, pack.gameObject(), "Text", "BUY PACK", engine::Anchored({0, 0.3f}, {1, 0.6f}, {0.5f, 0.5f}, {0, 0}, {0, 0}), FontRole::Heading).SetColor(Theme::OnPrimary);
    tile.buyPackView = engine::Ref(&pack.gameObject());
    return root;
}

}  // namespace game
