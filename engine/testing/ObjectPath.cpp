/*
 * Translates between objects and their text paths, in both directions. Reading walks down from the
 * roots one step at a time, writing climbs from the object to its root, and both count same-named
 * siblings over the same active lists. That shared order is what makes a written index lead back
 * to its object, so a change to one side needs the same change on the other.
 */
#include "engine/testing/ObjectPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace engine::detail {

namespace {

// The name is a view into the parsed text, which must outlive the step.
struct Step {
    std::string_view name;
    int index = 1;  // from 1; 0 when the step names none
};

// "Name[3]" is the third Name; a bracket that holds no number is part of the name, one that
// holds 0 or too large a number names nothing.
Step ParseStep(std::string_view step) {
    const auto open = step.rfind('[');
    // The last test turns away "A[]", so digits below has at least one character.
    if (step.size() < 3 || step.back() != ']' || open == std::string_view::npos || open + 2 >= step.size())
        return {step, 1};
    const std::string_view digits = step.substr(open + 1, step.size() - open - 2);
    int index = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars accepts a minus sign, so the first character is checked as well: "A[-1]" stays a
    // plain name.
    if (digits.front() < '0' || digits.front() > '9' || end != digits.data() + digits.size()) return {step, 1};
    if (ec != std::errc() || index < 1) return {step.substr(0, open), 0};
    return {step.substr(0, open), index};
}

// ParseStep shortens the name only when it takes a bracket off, so "A[0]" counts as indexed too.
bool LooksIndexed(std::string_view name) { return ParseStep(name).name.size() != name.size(); }

// The active roots of the loaded scenes, in scene order.
std::vector<GameObject*> ActiveRoots(const World& world) {
    std::vector<GameObject*> roots;
    for (const auto& scene : world.Scenes()) {
        if (!scene->isLoaded()) continue;
        for (GameObject* root : scene->GetRootGameObjects())
            if (root->activeInHierarchy()) roots.push_back(root);
    }
    return roots;
}

std::vector<GameObject*> ActiveChildren(const GameObject& parent) {
    std::vector<GameObject*> children;
    for (const auto& child : parent.children())
        if (child->activeInHierarchy()) children.push_back(child.get());
    return children;
}

GameObject* Pick(const std::vector<GameObject*>& candidates, const Step& step) {
    int seen = 0;
    // The count moves only on a matching name, so other siblings do not shift the index.
    for (GameObject* go : candidates)
        if (go->name() == step.name && ++seen == step.index) return go;
    return nullptr;
}

}  // namespace

GameObject* FindActiveByPath(const World& world, const std::string& path) {
    std::string_view rest = path;
    GameObject* node = nullptr;
    while (true) {
        const auto slash = rest.find('/');
        const std::string_view text = rest.substr(0, slash);
        const Step step = ParseStep(text);
        const std::vector<GameObject*> candidates = node ? ActiveChildren(*node) : ActiveRoots(world);
        // The indexed reading goes first: "Slot[2]" means the second Slot if there is one.
        node = step.index > 0 ? Pick(candidates, step) : nullptr;
        // A name that only looks indexed ("Slot[2]" written by hand) is still found by itself.
        if (!node && step.name.size() != text.size()) node = Pick(candidates, {text, 1});
        if (!node || slash == std::string_view::npos) return node;
        rest = rest.substr(slash + 1);
    }
}

std::string IndexedPath(const GameObject& go) {
    std::string path;
    for (const GameObject* node = &go; node; node = node->parent()) {
        std::string step = node->name();
        // An inactive node is missing from the active lists and has no index, so its step stays a
        // bare name.
        if (node->activeInHierarchy()) {
            const std::vector<GameObject*> siblings =
                node->parent() ? ActiveChildren(*node->parent()) : ActiveRoots(World::Current());
            int index = 0, count = 0;
            for (const GameObject* sibling : siblings) {
                if (sibling->name() != node->name()) continue;
                ++count;
                if (sibling == node) index = count;
            }
            // A lone object named "Slot[2]" is written "Slot[2][1]"; ParseStep strips just the
            // last bracket and gets the real name back.
            if (count > 1 || LooksIndexed(step)) step += "[" + std::to_string(index) + "]";
        }
        path = path.empty() ? step : step + "/" + path;
    }
    return path;
}

}  // namespace engine::detail
