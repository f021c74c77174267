#pragma once

#include "src/ui/LayoutAnchor.h"
#include "src/ui/Tweener.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Named placements of a rectangle relative to its parent, with snapped or tweened moves
// between them. Needs a LayoutAnchor on the same object.
class Panel : public engine::Behaviour {
public:
    // Shared by the panel and the owners that adjust its offset (a table cell's show offset).
    class Position {
    public:
        explicit Position(std::string name_) : name(std::move(name_)) {}
        Position(std::string name_, engine::TextAnchor myAnchor_, engine::TextAnchor parentAnchor_)
            : name(std::move(name_)), myAnchor(myAnchor_), parentAnchor(parentAnchor_) {}
        Position(std::string name_, engine::TextAnchor myAnchor_, engine::TextAnchor parentAnchor_,
                 engine::Vector2 offset_)
            : name(std::move(name_)), myAnchor(myAnchor_), parentAnchor(parentAnchor_), offset(offset_) {}

        std::string name;
        engine::TextAnchor myAnchor = engine::TextAnchor::UpperLeft;
        engine::TextAnchor parentAnchor = engine::TextAnchor::UpperLeft;
        engine::Vector2 offset;  // in the parent's units
    };
    using PositionRef = std::shared_ptr<Position>;

    Panel() = default;
    // A copy (of a cell template) gets positions of its own, so moving one copy's offsets
    // leaves the others alone.
    Panel(const Panel& other);

    // Replaces a position of the same name.
    void AddPosition(const PositionRef& p);
    void RemovePosition(const PositionRef& p);
    // Null when there is none of that name.
    PositionRef Item(const std::string& name) const;
    // Stops the move under way; returns the new tween when animated, else null. A null
    // position becomes the current one and nothing moves.
    Tweener* SetPosition(const PositionRef& p, bool animated);
    Tweener* SetPosition(const std::string& positionName, bool animated);

    const PositionRef& CurrentPosition() const { return _currentPosition; }
    Tweener* Transition() const { return _transition.get(); }
    bool InTransition() const { return _transition && _transition->IsPlaying(); }

    std::vector<PositionRef> positionList;  // set by the template
    std::map<std::string, PositionRef> positionMap;
    engine::Ref<LayoutAnchor> anchor;

protected:
    void Awake() override;
    void Start() override;

private:
    PositionRef _currentPosition;
    engine::Ref<Tweener> _transition;
};

}  // namespace game
