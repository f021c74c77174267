/*
 * Assembles the holder, its picture component and the empty mark, then hands back a reference to
 * the component so the caller can show cards on it.
 */
#include "src/packwars/cards/CardPictureTemplate.h"

#include "src/packwars/PackwarsUi.h"
#include "src/packwars/cards/BattleCardPicture.h"
#include "src/ui/Icons.h"

#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace game {

engine::Ref<BattleCardPicture> BuildCardPicture(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                                                const engine::Layout& at, float width, float height, engine::Color markColour) {
    auto& holder = b.Panel(parent, name, at);
    auto& picture = holder.AddComponent<BattleCardPicture>();
    // Show passes this size to the face builder; the mark below is built from the same two
    // numbers.
    picture.width = width;
    picture.height = height;
    auto& mark = b.Image(holder, "Image", markColour, engine::Centered(width, height));
    mark.SetCornerRadius(Theme::RadiusSmall);
    pwui::Label(b, mark.gameObject(), "Glyph", icon::Cards, FontRole::Icon, engine::Stretch());
    // The glyph is a child of the mark, so switching this one object hides or shows both.
    picture.emptyMark = &mark.gameObject();
    return engine::Ref<BattleCardPicture>(&picture);
}

}  // namespace game
