#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace engine {

// Builds a template's object tree. A builder calls it once per object, in tree order;
// the UI adds its own shortcuts (panels, texts, buttons) beside Object.
class TemplateBuilder {
public:
    // A plain object under parent (a root of the template when parent is null).
    GameObject& Object(std::string name, GameObject* parent = nullptr) {
        return GameObject::Create(std::move(name), parent);
    }
    GameObject& Object(GameObject& parent, std::string name) { return GameObject::Create(std::move(name), &parent); }
};

}  // namespace engine
