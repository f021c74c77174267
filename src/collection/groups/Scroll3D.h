#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class ScrollRect;
}

namespace game {

class AlbumView;
class CollectionCell;
class CollectionGroupCell;

enum class CellType { MainCollection = 0, SubCollection = 1 };

// A sideways scroll view of tiles shown as a carousel with depth: the tile in the middle band
// full size and opaque, its neighbours smaller and faded, the outer ones smaller still; a tile
// that comes to rest near the middle is tweened into the centre. On the group carousel only
// the centred group takes touches.
class Scroll3D : public engine::Behaviour,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    // Half widths of the bands around the centre, in canvas units.
    static constexpr float MIDDLE_BAND = 160;
    static constexpr float NEAR_BAND = 480;

    void OnValueChnage();
    void OnClick();
    void OnBeginDrag();
    // The scroll view's drags reach the carousel too; only their start matters.
    void OnBeginDrag(engine::PointerEventData&) override { OnBeginDrag(); }
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}
    void CheckItemsPosition();
    void EnableBlockTouches();
    void DisableBlockTouches();

    // Set by the template.
    engine::Ref<engine::ScrollRect> m_Scroll;
    engine::Ref<AlbumView> m_AlbumView;
    engine::Ref<engine::GameObject> m_SubBlocker;
    CellType m_Type = CellType::MainCollection;
    engine::Vector3 m_HideValue{0.85f, 0.85f, 1};
    engine::Vector3 m_SecondHideValue{0.7f, 0.7f, 1};
    float m_Duration = 0.2f;

    engine::Ref<CollectionCell> m_SelectedCollection;
    engine::Ref<CollectionGroupCell> m_SelectedGroup;
    float _fadevalue = 0.7f;
    float _secondFadeValue = 0.45f;
    bool isOneTime = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Band { Middle, Near, Far };
    Band BandOf(const engine::GameObject& tile) const;
    void Style(engine::GameObject& tile, Band band, bool select);
    float Speed() const;
    void MoveObjectInCenter();
    void MoveCollectionContentToAllignCentre();
    void MoveSubCollectionContentToCentre();
    void CentreOn(engine::GameObject& tile, float seconds);

    engine::Subscription _changed;
    engine::Ref<engine::GameObject> _centred;  // the tile last tweened into the centre
};

}  // namespace game
