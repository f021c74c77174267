#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace engine {

struct Layout;
class Button;
class Image;
class InputField;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// Builds a template's object tree. A builder calls it once per object, in tree order;
// the UI shortcuts below make the usual controls with their parts (defined in engine/ui).
class TemplateBuilder {
public:
    // A plain object under parent (a root of the template when parent is null).
    GameObject& Object(std::string name, GameObject* parent = nullptr) {
        return GameObject::Create(std::move(name), parent);
    }
    GameObject& Object(GameObject& parent, std::string name) { return GameObject::Create(std::move(name), &parent); }

    // UI. Each places its object by layout; names are those code and tests find.
    // A root canvas filling the screen.
    GameObject& Canvas(std::string name, int sortingOrder = 0);
    // An empty rectangle (a root of the template, or under parent).
    GameObject& Panel(std::string name, const Layout& layout);
    GameObject& Panel(GameObject& parent, std::string name, const Layout& layout);
    engine::Image& Image(GameObject& parent, std::string name, Color color, const Layout& layout);
    engine::Text& Text(GameObject& parent, std::string name, std::string text, const Layout& layout);
    // An image with a button, and its label in the child "Text".
    engine::Button& Button(GameObject& parent, std::string name, std::string label, const Layout& layout);
    // A field with the children "Placeholder" and "Text".
    engine::InputField& InputField(GameObject& parent, std::string name, std::string placeholder, const Layout& layout);
    // A toggle with "Background/Checkmark" and "Label".
    engine::Toggle& Toggle(GameObject& parent, std::string name, std::string label, const Layout& layout);
    // A slider with "Background", "FillArea/Fill" and "HandleArea/Handle".
    engine::Slider& Slider(GameObject& parent, std::string name, const Layout& layout);
    // A scroll view with "Viewport" (clipping) and "Viewport/Content", scrolling one way.
    engine::ScrollRect& ScrollList(GameObject& parent, std::string name, const Layout& layout, bool vertical = true);

    // The look each input field built here takes once its parts are in place (the app's skin);
    // an empty one leaves the plain look.
    static void SetInputFieldLook(std::function<void(engine::InputField&)> look);
};

}  // namespace engine
