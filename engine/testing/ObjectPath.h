#pragma once

#include <string>

namespace engine {
class GameObject;
class World;
}

namespace engine::detail {

// Object paths as the harness reads and writes them: names from a scene root, joined by '/'.
// A step may name the n-th (from 1) of the active siblings of that name as "Name[n]"; a plain
// "Name" is the first of them. Roots count as siblings across the loaded scenes.

// The active object at that path in the world's loaded scenes; null when there is none.
GameObject* FindActiveByPath(const World& world, const std::string& path);
// go's path, with "[n]" on every step whose name more than one active sibling shares (and on a
// name that itself ends like an index), so that FindActiveByPath finds go again.
std::string IndexedPath(const GameObject& go);

}  // namespace engine::detail
