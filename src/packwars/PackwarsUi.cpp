/*
 * Helpers shared by the pack-wars screens: some build labels and scrolling lists, the others
 * change objects already on screen. Say and Show tolerate a missing reference, while PopIn needs a
 * real object.
 */
#include "src/packwars/PackwarsUi.h"

#include "src/ui/TextLabel.h"
#include "src/ui/ThemeStyles.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game::pwui {

engine::Text& Label(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, const std::string& text,
                    FontRole role, const engine::Layout& at) {
    return style::TextLabel(b, parent, name, text, role, at);
}

engine::GameObject& RowList(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                            const engine::Layout& at, float spacing) {
    auto& scroll = b.ScrollList(parent, name, at);
    engine::GameObject& content = scroll.content->gameObject();
    content.AddComponent<engine::VerticalLayoutGroup>().SetSpacing(spacing);
    // The height follows the rows' preferred size and so grows with each row added, which gives
    // the list something to scroll. The width is left to the layout.
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::Unconstrained,
                                                              engine::ContentSizeFitter::FitMode::PreferredSize);
    return content;
}

void Say(const engine::Ref<engine::Text>& label, const std::string& text) {
    // Text that has not changed is not set again, so repeated calls cost only a comparison.
    if (label && label->text() != text) label->SetText(text);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void PopIn(engine::GameObject& object, float fromScale) {
    constexpr float POP_SECONDS = 0.35f;
    engine::RectTransform& at = object.transform();
    // A tween still running would go on writing the scale, so it is ended before the start value
    // is set.
    engine::Tweens::Kill(at, true);
    at.SetLocalScale({fromScale, fromScale, 1});
    // The target is a fixed scale of 1. From 0.5 the object grows slightly past 1 and settles
    // there, all within 0.35 seconds.
    engine::Tweens::Scale(at, {1, 1, 1}, POP_SECONDS).SetEase(engine::Ease::OutBack);
}

}  // namespace game::pwui
