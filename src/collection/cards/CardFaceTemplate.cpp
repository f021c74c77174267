/*
 * Builds the object tree of a card face and wires its parts into a CardFaceView, which later fills
 * them from a card. Sizes derive from the face's width, so one layout serves small tiles and the
 * full card; only corner radius, type size and the extra large picture layer depend on the large
 * flag. Children are added from back to front: helmet, pictures, sheen, labels, then the two
 * glows. The caller gets the view, the root and the glows, which start hidden and are switched
 * through the returned parts.
 */
#include "src/collection/cards/CardFaceTemplate.h"

#include "src/collection/cards/CardFaceView.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/CardArt.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// A glow around the face in the colour of its kind, hidden until the card asks for it.
engine::GameObject& Glow(engine::TemplateBuilder& b, engine::GameObject& face, const char* name, engine::Color colour,
                         float rim) {
    // The fill is clear, so only the stroke and the unshifted shadow show and the face stays
    // visible inside the ring. It takes no raycasts, so a shown glow does not block taps on the
    // face.
    auto& glow = b.Image(face, name, engine::Color::Clear(), engine::Stretch());
    glow.SetStroke({rim, colour});
    glow.SetCornerRadius(Theme::RadiusMedium);
    glow.SetShadow({colour, {0, 0}, Theme::ShadowBlur * 2});
    glow.SetRaycastTarget(false);
    glow.gameObject().SetActive(false);
    return glow.gameObject();
}

engine::Text& Caption(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, const engine::Layout& at,
                      FontRole role, int size) {
    // The text starts empty; CardFaceView::SetCard writes it once a card is known.
    auto& text = style::PassiveTextLabel(b, parent, name, "", role, at);
    text.SetFontSize(size);
    return text;
}

}  // namespace

CardFaceParts BuildCardFace(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                            engine::Vector2 size, bool large) {
    // A face 200 wide has a unit of 2, so the rim is 6 and the helmet 160 by 128, raised by 24.
    // Heights use the same unit, so the parts keep their proportions whatever size.y is.
    const float unit = size.x / 100;  // the face is laid out in hundredths of its width
    const float rim = 3 * unit;
    auto& face = b.Image(parent, name, engine::Color::White(), engine::Centered(size.x, size.y));
    face.SetCornerRadius(large ? Theme::RadiusLarge : Theme::RadiusSmall);
    face.SetShadow({Theme::ShadowColour, {0, -Theme::ShadowDrop}, Theme::ShadowBlur});
    auto& view = face.gameObject().AddComponent<CardFaceView>();
    view.face = &face;
    // SetCard draws the stroke with this width, so it must match the inset of the pictures and
    // sheen below.
    view.rimWidth = rim;

    view.helmet = &b.Image(face.gameObject(), "Helmet", engine::Color::White(),
                           engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 12 * unit}, {80 * unit, 64 * unit}));
    view.helmet->SetArt(art::CardHelmet(), {Theme::Primary, Theme::Surface});
    view.helmet->SetRaycastTarget(false);

    // Stretched to the face and shrunk by two rims, one for each side: on a face 200 wide the
    // picture is 188 wide and leaves the rim uncovered.
    auto& picture = b.Panel(face.gameObject(), "Front", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * rim, -2 * rim}));
    view.picture = &picture.AddComponent<engine::RawImage>();
    view.picture->SetRaycastTarget(false);
    view.remoteImage = &picture.AddComponent<RemoteImageBehaviour>();
    // The loader needs its target image; without this link a loaded picture has nowhere to go.
    view.remoteImage->_RawImage = view.picture;
    // Small faces leave largePicture and largeImage null, which is how CardFaceView knows to stay
    // with the thumbnail.
    if (large) {
        auto& full = b.Panel(face.gameObject(), "LargeFront", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * rim, -2 * rim}));
        view.largePicture = &full.AddComponent<engine::RawImage>();
        view.largePicture->SetRaycastTarget(false);
        view.largeImage = &full.AddComponent<RemoteImageBehaviour>();
        view.largeImage->_RawImage = view.largePicture;
        view.largeImage->cacheSubfolder = "Large";
    }

    auto& sheen = b.Image(face.gameObject(), "Sheen", engine::Color::White(),
                          engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * rim, -2 * rim}));
    sheen.SetArt(art::CardSheen());
    sheen.SetRaycastTarget(false);

    // Multiplying before dividing matters in integer arithmetic, as 3 / 4 alone would be 0. A
    // caption size of 16 gives 12 here, and 12 * 5 / 4 = 15 for the name on a small face.
    const int small = large ? Theme::Font(FontRole::Body).size : Theme::Font(FontRole::Caption).size * 3 / 4;
    auto& kind = b.Image(face.gameObject(), "KindPlate", Theme::TextMuted,
                         engine::Anchored({0, 1}, {0, 1}, {0, 1}, {rim, -rim}, {36 * unit, 10 * unit}));
    kind.SetCornerRadius(Theme::RadiusSmall);
    kind.SetRaycastTarget(false);
    view.kindPlate = &kind;
    view.kindText = &Caption(b, kind.gameObject(), "KindText", engine::Stretch(), FontRole::Number, small);
    view.serialText = &Caption(b, face.gameObject(), "SerialText",
                               engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-2 * rim, -rim}, {40 * unit, 10 * unit}),
                               FontRole::Number, small);
    view.serialText->SetAlignment(engine::TextAnchor::MiddleRight);

    auto& plate = b.Image(face.gameObject(), "NamePlate", Theme::Overlay,
                          engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, rim}, {-2 * rim, 22 * unit}));
    plate.SetRaycastTarget(false);
    // The plate is 94 units wide, so the text is 94 - 24 = 70 wide; shifted right by 10, it runs
    // from 22 to 92. The badge is centred at 8 and ends at 18, which leaves a gap of 4 before the
    // name.
    view.nameText = &Caption(b, plate.gameObject(), "NameText",
                             engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {10 * unit, 0}, {-24 * unit, 0}),
                             FontRole::Heading, large ? Theme::Font(FontRole::Heading).size : small * 5 / 4);
    view.nameText->SetResizeTextForBestFit(true);
    // A long name shrinks to fit, down to half the small size; the upper bound is the size Caption
    // has just set, so this must come after it.
    view.nameText->SetResizeTextRange(small / 2, view.nameText->fontSize());
    auto& badge = b.Image(plate.gameObject(), "PositionBadge", Theme::Primary,
                          engine::Anchored({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {8 * unit, 0}, {20 * unit, 20 * unit}));
    badge.SetCornerRadius(Theme::RadiusPill);
    badge.SetStroke({unit, Theme::Text});
    badge.SetRaycastTarget(false);
    view.positionBadge = &badge;
    view.positionText = &Caption(b, badge.gameObject(), "PositionText", engine::Stretch(), FontRole::Number, small);

    CardFaceParts parts;
    parts.view = &view;
    parts.root = &face.gameObject();
    parts.specialFrame = &Glow(b, face.gameObject(), "SpecialFrame", Theme::Coin, rim);
    parts.unlimitedFrame = &Glow(b, face.gameObject(), "UnlimitedFrame", Theme::Accent, rim);
    return parts;
}

}  // namespace game
