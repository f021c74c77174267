/*
 * Stores the size overrides of an object and marks the layout dirty on each call, even when the
 * values are unchanged, so that the next RebuildDirty runs a pass.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/UiVersion.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool on) {
    _ignoreLayout = on;
    detail::MarkLayoutDirty();
}

void LayoutElement::SetMinSize(float width, float height) {
    _min[0] = width;
    _min[1] = height;
    detail::MarkLayoutDirty();
}

void LayoutElement::SetPreferredSize(float width, float height) {
    _preferred[0] = width;
    _preferred[1] = height;
    detail::MarkLayoutDirty();
}

void LayoutElement::SetFlexibleSize(float width, float height) {
    _flexible[0] = width;
    _flexible[1] = height;
    detail::MarkLayoutDirty();
}

// Only an enabled element is read, so switching it changes the sizes its object asks for.
void LayoutElement::OnEnable() { detail::MarkLayoutDirty(); }
void LayoutElement::OnDisable() { detail::MarkLayoutDirty(); }

}  // namespace engine
