/*
 * Gives toggles the look of tabs, either by building one from a panel and two images or by
 * restyling the parts of an existing toggle. Both ways lay the chosen-state graphic over the whole
 * face, so the tab changes colour instead of showing a tick.
 */
#include "src/ui/TabToggle.h"

#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <utility>

namespace game::style {

engine::Toggle& TabToggle(engine::TemplateBuilder& b, engine::GameObject& bar, std::string name, const engine::Layout& layout,
                          engine::ToggleGroup& group) {
    auto& tab = b.Panel(bar, std::move(name), layout);
    auto& face = tab.AddComponent<engine::Image>();
    face.SetColor(Theme::Surface);
    face.SetCornerRadius(Theme::RadiusSmall);
    auto& toggle = tab.AddComponent<engine::Toggle>();
    toggle.targetGraphic = &face;
    auto& lit = b.Image(tab, "Lit", Theme::SurfaceRaised, engine::Stretch());
    lit.SetCornerRadius(Theme::RadiusSmall);
    // The overlay covers the face, so it must let pointer hits through to it.
    lit.SetRaycastTarget(false);
    toggle.graphic = &lit;
    toggle.SetGroup(&group);
    return toggle;
}

// The toggle must already have the children Background, with Checkmark inside it, and Label; they
// are used without a check for null.
void TabToggleLook(engine::Toggle& toggle) {
    engine::GameObject& box = *toggle.gameObject().FindChild("Background");
    engine::ApplyLayout(box.transform(), engine::Stretch());
    box.GetComponent<engine::Image>()->SetColor(Theme::Surface);
    engine::GameObject& mark = *box.FindChild("Checkmark");
    engine::ApplyLayout(mark.transform(), engine::Stretch());
    mark.GetComponent<engine::Image>()->SetColor(Theme::SurfaceRaised);
    auto* label = toggle.gameObject().FindChild("Label")->GetComponent<engine::Text>();
    engine::ApplyLayout(label->gameObject().transform(), engine::Stretch());
    Label(*label, FontRole::Body);
}

}  // namespace game::style
