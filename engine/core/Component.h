#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace engine {

class GameObject;
class RectTransform;
class World;

// Something attached to a game object. Copying a component (for Instantiate) copies its
// fields, not its attachment or lifecycle state.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}
    ~Component() override = default;

    GameObject& gameObject() const { return *_gameObject; }
    bool IsAttached() const { return _gameObject != nullptr; }
    RectTransform& transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

private:
    friend class GameObject;
    friend class World;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    GameObject* _gameObject = nullptr;
    Cloner _cloner = nullptr;
    bool _destroyQueued = false;
};

// A component with the lifecycle hooks, called in this order: Awake (on creation, or on
// first activation), OnEnable, Start (before the first Update), Update and LateUpdate every
// frame, OnDisable, OnDestroy. Update and LateUpdate cost nothing unless overridden.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), _enabled(other._enabled) {}

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return _enableCalled; }

    // Tasks and delayed calls owned by this component stop when its object is deactivated or destroyed.
    // (declared in engine/tasks/Tasks.h as free functions taking the owner)

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default bodies mark the behaviour as not needing the call; overrides must not call them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;
    bool _enabled = true;
    bool _awakeCalled = false;
    bool _enableCalled = false;
    bool _startCalled = false;
    bool _noUpdate = false;
    bool _noLateUpdate = false;
    int _updateSlot = -1;
    int _lateUpdateSlot = -1;
};

}  // namespace engine

// The member templates above are defined with GameObject: a unit that names only this header
// still gets their definitions.
#include "engine/core/GameObject.h"
