#pragma once

namespace engine {

class GameObject;
class RectTransform;

// The sizes an object asks of a layout along one axis (0 horizontal, 1 vertical).
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// Reads an object's layout sizes from its LayoutElement, else its layout group, text or image.
struct LayoutUtility {
    static LayoutSizes GetSizes(const GameObject& go, int axis);
    static bool IgnoresLayout(const GameObject& go);
};

}  // namespace engine
