#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <string>

namespace game {

// Drags a copy of a list item out of its scroll list onto a drop target tagged tagName. A
// gesture across the list's scrolling direction drags the item; one along it scrolls the list.
class Dragable : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    static inline const std::string SELECTED_HERO = "SelectedHero";
    static inline const std::string SELECTED_PANEL = "SelectedPanel";

    void InitializeDrag(engine::Ref<engine::LayoutElement> element, engine::Ref<engine::GameObject> dragController);
    // Whether a drag whose movement makes angle degrees with the rightward direction (0 to 180)
    // drags the item rather than scrolling the list.
    bool DragsItem(float angle) const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::Ref<engine::LayoutElement> layoutElement;
    engine::Ref<engine::GameObject> controller;          // copied, and hidden while dragging
    engine::Ref<engine::GameObject> artifactInfoPanel;   // optional
    std::string tagName;
    engine::Ref<engine::GameObject> dragableObject;      // the copy being dragged
    bool horizontalScroll = false;
    engine::Ref<engine::GameObject> ParentTransform;     // optional parent of the copy
    engine::Event<engine::GameObject&> OnobjectDetected;
    engine::Event<bool> OnObjectUnDetected;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> rectTransform;    // the root canvas's rectangle
    bool alloScroll = false;
    engine::Ref<engine::RectTransform> thresholdObject;  // optional drop area that shrinks the copy
    float threshold = 45;
    engine::Vector3 startPos;
    float destinationThreshold = 0;
    // Whether the card cell on a slot holds a card; set by the owner of the slots.
    std::function<bool(const engine::GameObject& slot)> holdsCard;

protected:
    void Start() override;

private:
    engine::Vector3 Project(const engine::PointerEventData& eventData) const;
    engine::GameObject* DropTarget(engine::Vector2 screen) const;
    bool HoldsCard(const engine::GameObject& slot) const { return holdsCard && holdsCard(slot); }
};

}  // namespace game
