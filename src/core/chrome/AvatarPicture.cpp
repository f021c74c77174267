/*
 * Builds a round avatar placeholder and later swaps the fetched picture in. The two functions are
 * tied together by PERSON_ICON_NAME: one creates the glyph under that name, the other finds it by
 * the name and hides it.
 */
#include "src/core/chrome/AvatarPicture.h"

#include "src/core/services/MediaCache.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The glyph's share of the slot's side.
constexpr float GLYPH_SHARE = 0.6f;

}  // namespace

void MakeAvatarSlot(engine::TemplateBuilder& b, engine::Image& image, float side) {
    image.SetArt(nullptr);
    image.SetColor(Theme::SurfaceRaised);
    // Half the side as radius turns a square slot into a circle: side 100 gives radius 50, and a
    // glyph of size 60 below.
    image.SetCornerRadius(side / 2);
    auto& person = b.Text(image.gameObject(), PERSON_ICON_NAME, icon::Person, engine::Stretch());
    Theme::Apply(person, FontRole::Icon);
    person.SetFontSize(static_cast<int>(side * GLYPH_SHARE));
    person.SetAlignment(engine::TextAnchor::MiddleCenter);
    person.SetColor(Theme::TextMuted);
    person.SetRaycastTarget(false);
}

bool ShowFetchedPicture(engine::Image& image, std::shared_ptr<engine::Sprite> sprite) {
    if (!sprite || !sprite->texture || (sprite == MediaCache::Current().Art().dummy)) return false;
    image.SetArt(nullptr);
    image.SetSprite(std::move(sprite));
    // White replaces the slot's surface colour, which would otherwise tint the picture.
    image.SetColor(engine::Color::White());
    if (engine::GameObject* person = image.gameObject().FindChild(PERSON_ICON_NAME)) person->SetActive(false);
    return true;
}

}  // namespace game
