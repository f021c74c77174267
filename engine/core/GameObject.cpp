/*
 * Builds, moves and searches the tree of game objects, in which a parent owns its children and a
 * scene owns its roots. A move takes the owning pointer out of one list with DetachFromOwner and
 * hands it to another with AttachTo, which then asks World to refresh the active state. Changes to
 * the tree also raise the shared versions in RectTransform, so cached layouts are worked out
 * again. The lookups by name and tag walk the roots of the loaded scenes in tree order and return
 * only objects that are active in the hierarchy.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

#include <algorithm>

namespace engine {

// The transform is attached by hand instead of through AddComponent, so OnComponentAdded is not
// called for it. _transform is a plain pointer to the entry that _components owns.
GameObject::GameObject(std::string name) {
    SetName(std::move(name));
    auto transform = std::make_unique<RectTransform>();
    _transform = transform.get();
    static_cast<Component&>(*transform)._cloner = [](const Component& c) -> std::unique_ptr<Component> {
        return std::make_unique<RectTransform>(static_cast<const RectTransform&>(c));
    };
    AttachComponent(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then components; no hooks run here (World::DestroyNow ran them).
    _children.clear();
    // Left to the language, members go in reverse order of declaration, _components before
    // _children; clearing both by hand reverses that.
    _components.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject& go = *owned;
    World& world = World::Current();
    // The object itself stays put on the heap while its owning pointer moves, so go remains valid
    // after this call.
    go.AttachTo(parent, parent ? nullptr : &world.ActiveScene(), std::move(owned));
    return go;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    _components.push_back(std::move(component));
}

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->_parent) root = root->_parent;
    return root->_scene;
}

// The object must be in its owner's list. Its pointer leaves the slot before the erase, which
// would otherwise destroy the object, and the caller must hold the result for the same reason.
// Until AttachTo runs, scene() gives null.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    _scene = nullptr;
    RectTransform::TouchHierarchy();
    return self;
}

void GameObject::AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self) {
    _parent = parent;
    _scene = parent ? nullptr : scene;
    (parent ? parent->_children : scene->_roots).push_back(std::move(self));
    RectTransform::TouchHierarchy();
    World::Current().RefreshActive(*this, parent ? parent->_activeInHierarchy : true);
}

// The scene is read before the detach, which clears it, so an object given a null parent becomes
// the last root of the scene it was in. A root given null again also moves to the end of the
// roots.
void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent && parent) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) return;  // no cycles
    Scene* keepScene = scene();
    auto self = DetachFromOwner();
    AttachTo(parent, keepScene, std::move(self));
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = _parent; p; p = p->_parent)
        if (p == &ancestor) return true;
    return false;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RectTransform::TouchHierarchy();
    World::Current().RefreshActive(*this, _parent ? _parent->_activeInHierarchy : true);
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index is clamped to the list and names the final position. With A B C D, moving A to 2 first
// leaves B C D, then inserts at 2 to give B C A D.
void GameObject::SetSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    const int from = GetSiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int to = std::clamp(index, 0, last);
    if (from == to) return;
    auto self = std::move(siblings[static_cast<size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    RectTransform::TouchHierarchy();
}

// The huge index is clamped to the last position.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes one path part per round: "Panel/TitleText" looks for a child "Panel", then for "TitleText"
// under it. Only the first child with a matching name is followed, without going back to a later
// namesake. An empty path gives the object itself.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : node->_children)
            if (child->name() == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
    std::string path = name();
    for (const GameObject* p = _parent; p; p = p->_parent) path = p->name() + "/" + path;
    return path;
}

void GameObject::ForEachLoadedRoot(const std::function<bool(GameObject&)>& f) {
    for (const auto& scene : World::Current().Scenes()) {
        if (!scene->isLoaded()) continue;
        // Goes by index and reads the size at each step, so the loop holds no iterator that a
        // callback adding roots could invalidate.
        for (size_t i = 0; i < scene->roots().size(); ++i)
            if (!f(*scene->roots()[i])) return;
    }
}

// With a slash, the first part must name an active root and the rest is resolved by FindChild;
// without one, a match at any depth counts. Once something is found, the callbacks return false to
// cut the walk short.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    const auto slash = nameOrPath.find('/');
    ForEachLoadedRoot([&](GameObject& root) {
        if (!root.activeInHierarchy()) return true;
        if (slash != std::string_view::npos) {
            if (root.name() != nameOrPath.substr(0, slash)) return true;
            GameObject* hit = root.FindChild(nameOrPath.substr(slash + 1));
            if (hit && hit->activeInHierarchy()) found = hit;
            return found == nullptr;
        }
        root.Visit([&](GameObject& go) {
            if (found || !go.activeInHierarchy()) return false;
            if (go.name() == nameOrPath) found = &go;
            return found == nullptr;
        });
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    ForEachLoadedRoot([&](GameObject& root) {
        root.Visit([&](GameObject& go) {
            if (!go.activeInHierarchy()) return false;
            if (go.CompareTag(tag)) found.push_back(&go);
            return true;
        });
        return true;
    });
    return found;
}

// Gathers all matches and takes the first in tree order, so it costs a full search.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// Component and Behaviour pieces that need the world.

RectTransform& Component::transform() const { return _gameObject->transform(); }
const std::string& Component::tag() const { return _gameObject->tag(); }
bool Component::CompareTag(const std::string& tag) const { return _gameObject->CompareTag(tag); }

// Runs only where a type does not override it or calls it on purpose, so the flag marks a
// behaviour with nothing to do here.
void Behaviour::Update() { _noUpdate = true; }
void Behaviour::LateUpdate() { _noLateUpdate = true; }

// The flag is stored even when the behaviour is unattached or World is constructing, but World is
// not told then. Enabling also needs an active object, while disabling is passed on regardless.
void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!IsAttached() || World::Current().IsConstructing()) return;
    if (enabled && gameObject().activeInHierarchy()) World::Current().ActivateBehaviour(*this);
    if (!enabled) World::Current().DeactivateBehaviour(*this, false);
}

Scene::~Scene() { _roots.clear(); }

// The list is a snapshot of non-owning pointers, so the caller can reorder roots while walking it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& r : _roots) roots.push_back(r.get());
    return roots;
}

namespace detail {
void OnComponentAdded(GameObject& owner, Component& component) {
    World::Current().OnComponentAdded(owner, component);
}
}  // namespace detail

}  // namespace engine
