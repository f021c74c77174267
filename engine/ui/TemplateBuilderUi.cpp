// The UI shortcuts of TemplateBuilder.
#include "engine/resources/TemplateBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <functional>
#include <utility>

namespace engine {

namespace {

constexpr Color LABEL_COLOUR = {0.1f, 0.1f, 0.1f, 1};
constexpr Color PLACEHOLDER_COLOUR = {0.5f, 0.5f, 0.5f, 1};
constexpr Color TRACK_COLOUR = {0.8f, 0.8f, 0.8f, 1};
constexpr float FIELD_MARGIN = 10;  // text inset of an input field, each side
// Used for both the handle and the inset of its area; the two must agree for the handle to stay
// within the slider.
constexpr float HANDLE_WIDTH = 40;

// Holds the one shared hook for input fields. As a local static it is constructed on first use, so
// it can be set during start-up from any file; it is empty until then.
std::function<void(InputField&)>& FieldLook() {
    static std::function<void(InputField&)> look;
    return look;
}

// A null parent makes the new object a root.
GameObject& Node(GameObject* parent, std::string name, const Layout& layout) {
    GameObject& go = GameObject::Create(std::move(name), parent);
    ApplyLayout(go.transform(), layout);
    return go;
}

Text& Label(GameObject& parent, std::string name, std::string text, const Layout& layout, TextAnchor alignment) {
    auto& label = Node(&parent, std::move(name), layout).AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetAlignment(alignment);
    label.SetColor(LABEL_COLOUR);
    label.SetRaycastTarget(false);  // the control under it takes the pointer
    return label;
}

Image& Filled(GameObject& go, Color color) {
    auto& image = go.AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

}  // namespace

GameObject& TemplateBuilder::Canvas(std::string name, int sortingOrder) {
    GameObject& go = Node(nullptr, std::move(name), Stretch());
    // The engine:: prefix is needed inside these members, where the builder's own function of the
    // same name hides the component type.
    go.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    return go;
}

GameObject& TemplateBuilder::Panel(std::string name, const Layout& layout) { return Node(nullptr, std::move(name), layout); }

GameObject& TemplateBuilder::Panel(GameObject& parent, std::string name, const Layout& layout) {
    return Node(&parent, std::move(name), layout);
}

Image& TemplateBuilder::Image(GameObject& parent, std::string name, Color color, const Layout& layout) {
    return Filled(Node(&parent, std::move(name), layout), color);
}

Text& TemplateBuilder::Text(GameObject& parent, std::string name, std::string text, const Layout& layout) {
    auto& label = Label(parent, std::move(name), std::move(text), layout, TextAnchor::MiddleCenter);
    // Undoes Label's setting: a text standing alone has no control under it to leave the pointer
    // to.
    label.SetRaycastTarget(true);
    return label;
}

Button& TemplateBuilder::Button(GameObject& parent, std::string name, std::string label, const Layout& layout) {
    GameObject& go = Node(&parent, std::move(name), layout);
    auto& image = Filled(go, Color::White());
    auto& button = go.AddComponent<engine::Button>();
    // The image sits on the button's own object and the caption ignores the pointer, so a press
    // anywhere on the button lands on the object that has the Button.
    button.targetGraphic = &image;
    Label(go, "Text", std::move(label), Stretch(), TextAnchor::MiddleCenter);
    return button;
}

InputField& TemplateBuilder::InputField(GameObject& parent, std::string name, std::string placeholder,
                                        const Layout& layout) {
    GameObject& go = Node(&parent, std::move(name), layout);
    auto& image = Filled(go, Color::White());
    auto& field = go.AddComponent<engine::InputField>();
    field.targetGraphic = &image;
    // With anchors on all four corners the size is relative to the parent, so a negative one
    // shrinks it: a field of 300 by 60 leaves 280 by 40 for the text.
    const Layout inset = Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * FIELD_MARGIN, -2 * FIELD_MARGIN});
    auto& hint = Label(go, "Placeholder", std::move(placeholder), inset, TextAnchor::MiddleLeft);
    hint.SetColor(PLACEHOLDER_COLOUR);
    field.placeholder = &hint;
    field.textComponent = &Label(go, "Text", "", inset, TextAnchor::MiddleLeft);
    // Runs last, so the hook finds the image, placeholder and text in place and can override any
    // of them. The test matters because calling an empty std::function throws.
    if (FieldLook()) FieldLook()(field);
    return field;
}

// Affects only fields built afterwards; an empty function removes the hook.
void TemplateBuilder::SetInputFieldLook(std::function<void(engine::InputField&)> look) { FieldLook() = std::move(look); }

Toggle& TemplateBuilder::Toggle(GameObject& parent, std::string name, std::string label, const Layout& layout) {
    GameObject& go = Node(&parent, std::move(name), layout);
    auto& toggle = go.AddComponent<engine::Toggle>();
    // A square box at the left, as tall as the toggle, and the label beside it.
    const float side = go.transform().size().y;
    // The width is a fixed number taken from the height at build time, while the height follows
    // the anchors, so the box stays square only as long as the toggle keeps its height.
    GameObject& box = Node(&go, "Background", Anchored({0, 0}, {0, 1}, {0, 0.5f}, {}, {side, 0}));
    toggle.targetGraphic = &Filled(box, Color::White());
    toggle.graphic = &Filled(Node(&box, "Checkmark", Anchored({0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {}, {})), LABEL_COLOUR);
    // Pinned to the right edge and narrowed by the box and a gap: in a toggle of 200 by 40 the
    // label is 150 wide and starts at 50.
    auto& text = Label(go, "Label", std::move(label), Anchored({0, 0}, {1, 1}, {1, 0.5f}, {}, {-side - FIELD_MARGIN, 0}),
                       TextAnchor::MiddleLeft);
    text.SetRaycastTarget(true);  // a tap on the label flips the toggle
    return toggle;
}

Slider& TemplateBuilder::Slider(GameObject& parent, std::string name, const Layout& layout) {
    GameObject& go = Node(&parent, std::move(name), layout);
    auto& slider = go.AddComponent<engine::Slider>();
    Filled(Node(&go, "Background", Stretch()), TRACK_COLOUR);
    // The fill needs a parent of its own, since Slider expresses the value as anchors within that
    // parent.
    GameObject& fillArea = Node(&go, "FillArea", Stretch());
    slider.fillRect = &Filled(Node(&fillArea, "Fill", Stretch()), LABEL_COLOUR).transform();
    // Narrower by one handle, half at each end: in a slider 300 wide the handle's center runs from
    // 20 to 280, so at both ends its edge just meets the slider's. Slider measures the pointer
    // along this same area, so the handle must stay its direct child.
    GameObject& handleArea = Node(&go, "HandleArea", Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-HANDLE_WIDTH, 0}));
    // Both anchors share one x, as in Slider::UpdateVisuals, so the width comes from the size
    // alone and does not change with the value.
    GameObject& handle = Node(&handleArea, "Handle", Anchored({0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {HANDLE_WIDTH, 0}));
    slider.targetGraphic = &Filled(handle, Color::White());
    slider.handleRect = &handle.transform();
    return slider;
}

ScrollRect& TemplateBuilder::ScrollList(GameObject& parent, std::string name, const Layout& layout, bool vertical) {
    GameObject& go = Node(&parent, std::move(name), layout);
    Filled(go, Color::Clear());  // takes drags on the empty parts of the list
    auto& scroll = go.AddComponent<engine::ScrollRect>();
    GameObject& viewport = Node(&go, "Viewport", Stretch());
    // Cuts off content outside the viewport, for the pointer as well: RaycastCache clips the
    // targets under this mask to its rectangle.
    viewport.AddComponent<RectMask2D>();
    // The content starts at the top (vertical) or the left (horizontal) and grows away from it.
    const Layout contentLayout = vertical ? Anchored({0, 1}, {1, 1}, {0, 1}, {}, {0, 0})
                                          : Anchored({0, 0}, {0, 1}, {0, 0.5f}, {}, {0, 0});
    // Has no length along the scrolling direction yet; whoever fills the list must give it one.
    // Its pivot at the starting edge also makes ScrollRect rest short content there.
    GameObject& content = Node(&viewport, "Content", contentLayout);
    scroll.content = &content.transform();
    scroll.viewport = &viewport.transform();
    // Exactly one direction is on, so ScrollRect also accepts wheel movement along the other axis.
    scroll.horizontal = !vertical;
    scroll.vertical = vertical;
    return scroll;
}

}  // namespace engine
