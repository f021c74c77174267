/*
 * Clones an object tree in two passes. CloneNode copies objects and components from the top down
 * and records in the context which clone stands for which original; Clone then moves the collected
 * references through that map and runs the lifecycle. The references wait for the second pass
 * because one may point at a node that is cloned later.
 */
#include "engine/core/Instantiate.h"

#include <cassert>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    return World::Current().Clone(original, parent);
}

GameObject& World::Clone(const GameObject& original, GameObject* parent) {
    detail::CloneContext context;
    GameObject* clone = nullptr;
    {
        ConstructionScope scope;
        auto*& current = detail::CurrentCloneContext();
        // Keeping the outer context lets a clone made during another clone put it back afterwards.
        auto* previous = current;
        current = &context;
        clone = &CloneNode(original, parent, context);
        current = previous;
    }
    for (RefBase* ref : context.refs) ref->Remap(context.map);
    RunLifecycle(*clone);
    return *clone;
}

GameObject& World::CloneNode(const GameObject& original, GameObject* parent, detail::CloneContext& context) {
    GameObject& clone = GameObject::Create(original.name(), parent);
    clone._tag = original._tag;
    clone.SetActive(original._activeSelf);
    clone._transform->CopyLayoutFrom(*original._transform);
    context.map[&original] = &clone;
    // Transforms are mapped as well as objects, since a reference may point at either.
    context.map[original._transform] = clone._transform;
    for (const auto& component : original._components) {
        // The clone's constructor has already made its transform, and the layout was copied above.
        if (component.get() == original._transform) continue;
        if (!component->_cloner) {
            // A clone missing one of its parts fails far from here (an empty list, a dead button), so
            // builds with assertions stop at it; hold move-only state in a NotCopied.
            Log::Error("engine", "a component of \"" + original.name() + "\" cannot be copied; the clone lacks it");
            assert(!"a cloned object holds a component that cannot be copied");
            continue;
        }
        auto copy = component->_cloner(*component);
        // Handing on the cloner lets the clone be cloned in turn.
        copy->_cloner = component->_cloner;
        context.map[component.get()] = copy.get();
        clone.AttachComponent(std::move(copy));
    }
    for (const auto& child : original._children) CloneNode(*child, &clone, context);
    return clone;
}

}  // namespace engine
