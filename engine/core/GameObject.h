/*
 * Declares the scene tree node and defines its component templates. AddComponent creates a
 * component, records how to copy it, stores it in the object and only then reports it to World
 * through detail::OnComponentAdded. The component queries rest on GetComponent and GetComponents,
 * which test each stored component with dynamic_cast, and Visit or the parent chain extends them
 * to a subtree or to ancestors. The global queries repeat the subtree search for the roots of the
 * loaded scenes.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

// A node of the scene tree: a name, a tag, an active flag, children and components.
// Every object has a RectTransform as its first component.
class GameObject : public Object {
public:
    // Creates an object under parent, or as a root of the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool activeSelf() const { return _activeSelf; }
    // Returns a stored flag instead of walking up the parents; SetActive and AttachTo call
    // World::RefreshActive after a change that can affect it.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy. SetParent keeps the local layout (anchors, position, size).
    GameObject* parent() const { return _parent; }
    Scene* scene() const;
    void SetParent(GameObject* parent);
    void SetParent(GameObject& parent) { SetParent(&parent); }
    int childCount() const { return static_cast<int>(_children.size()); }
    // An index outside the list throws std::out_of_range; a negative one turns into a huge
    // unsigned value and throws too.
    GameObject& GetChild(int index) const { return *_children.at(static_cast<size_t>(index)); }
    // The order here is the sibling order. Adding, removing or reordering children invalidates
    // iterators into this list.
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const GameObject& ancestor) const;
    // A descendant by relative path ("Panel/TitleText"), active or not; null when absent.
    GameObject* FindChild(std::string_view path) const;
    // The path from the scene root ("Canvas/Panel/TitleText").
    std::string Path() const;

    RectTransform& transform() const { return *_transform; }

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Global lookups over the loaded scenes and the kept objects.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Visits this object and its descendants in tree order; return false to skip a subtree.
    template <typename F>
    void Visit(F&& f) {
        if (!f(*this)) return;
        // f is passed on by reference, so its captured state is shared by the whole walk. The size
        // is read at each step, so children that f appends are visited as well.
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->Visit(f);
    }
    template <typename F>
    void Visit(F&& f) const {
        if (!f(*this)) return;
        // unique_ptr does not pass constness on to its target; the cast keeps the walk in the
        // const overload.
        for (size_t i = 0; i < _children.size(); ++i) static_cast<const GameObject&>(*_children[i]).Visit(f);
    }

private:
    // World::CloneNode reads and writes the private fields directly.
    friend class World;
    friend class Scene;
    explicit GameObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self);
    static void ForEachLoadedRoot(const std::function<bool(GameObject&)>& f);

    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;  // set on roots
    // Points into _components, which owns it; set by the constructor, so transform() needs no null
    // check.
    RectTransform* _transform = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

namespace detail {
// Declared on its own so that the AddComponent template can notify World without this header
// including it.
void OnComponentAdded(GameObject& owner, Component& component);
}  // namespace detail

// The cloner is a lambda without captures that remembers T, so a copy made through a Component
// reference is still a full T. A type that cannot be copied gets no cloner, and CloneNode leaves
// it out of clones. Attaching comes before the notification, so the component already knows its
// object when World hears of it.
template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    if constexpr (std::is_copy_constructible_v<T>) {
        static_cast<Component&>(component)._cloner = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    }
    AttachComponent(std::move(owned));
    detail::OnComponentAdded(*this, component);
    return component;
}

// T may be a base class or an interface, since the match is a dynamic_cast. With several matches,
// the one attached first wins.
template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

// Searches this object first, then its descendants in tree order. An inactive object hides its
// whole subtree unless includeInactive is set. If children B and C both have a T, B's is returned
// and C is not searched.
template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Visit([&](const GameObject& go) {
        if (found || (!includeInactive && !go.activeInHierarchy())) return false;
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

// An object holding two matches contributes both, in the order they were attached.
template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Visit([&](const GameObject& go) {
        if (!includeInactive && !go.activeInHierarchy()) return false;
        for (auto* t : go.GetComponents<T>()) found.push_back(t);
        return true;
    });
    return found;
}

// The search starts at this object itself and ignores whether objects are active.
template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->_parent)
        if (auto* t = go->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    ForEachLoadedRoot([&](GameObject& root) {
        found = root.GetComponentInChildren<T>(includeInactive);
        // Returning false ends the walk over the roots at the first match.
        return found == nullptr;
    });
    return found;
}

// Returns true for each root, so the results cover all loaded scenes, grouped by root.
template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    ForEachLoadedRoot([&](GameObject& root) {
        for (auto* t : root.GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
        return true;
    });
    return found;
}

// Component shortcuts that need GameObject.
template <typename T>
T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
// These shortcuts need an attached component, because they go through _gameObject.
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }

}  // namespace engine
