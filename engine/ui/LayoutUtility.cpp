/*
 * Works out the sizes an object asks for along one axis. The content supplies the first values
 * from a single source, the first enabled one among layout group, text and image; an enabled
 * LayoutElement can then override the minimum, preferred and flexible size one by one.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {

template <typename T>
T* Enabled(const GameObject& go) {
    // A component that is disabled or sits on an inactive object counts as absent, so the next
    // source gets its turn.
    T* c = go.GetComponent<T>();
    return c && c->enabled() && go.activeInHierarchy() ? c : nullptr;
}

// An override of the layout element when it sets one, else the content's own value.
float Pick(const LayoutElement* element, float (LayoutElement::*value)(int) const, int axis, float content) {
    if (element) {
        const float v = (element->*value)(axis);
        // Zero is a real override; only a negative value falls back to the content.
        if (v >= 0) return v;
    }
    return content;
}

}  // namespace

LayoutSizes LayoutUtility::GetSizes(const GameObject& go, int axis) {
    LayoutSizes content;
    if (const auto* group = Enabled<LayoutGroup>(go)) {
        content = group->CalculateSizes(axis);
    } else if (const auto* text = Enabled<Text>(go)) {
        // Text and images set the preferred size alone, so their minimum and flexible sizes stay 0
        // unless overridden.
        content.preferred = axis == 0 ? text->preferredWidth() : text->preferredHeight();
    } else if (const auto* image = Enabled<Image>(go)) {
        content.preferred = axis == 0 ? image->NativeSize().x : image->NativeSize().y;
    }
    const auto* element = Enabled<LayoutElement>(go);
    LayoutSizes sizes;
    sizes.min = Pick(element, &LayoutElement::minSize, axis, content.min);
    // The preferred size is never below the minimum: a minimum of 50 on a text 30 wide gives 50.
    sizes.preferred = std::max(sizes.min, Pick(element, &LayoutElement::preferredSize, axis, content.preferred));
    sizes.flexible = Pick(element, &LayoutElement::flexibleSize, axis, content.flexible);
    return sizes;
}

bool LayoutUtility::IgnoresLayout(const GameObject& go) {
    const auto* element = Enabled<LayoutElement>(go);
    return element && element->ignoreLayout();
}

}  // namespace engine
