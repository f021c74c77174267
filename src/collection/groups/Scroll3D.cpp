/*
 * Styles a scroll view's tiles by their sideways distance from its centre and pulls the middle one
 * into place once scrolling is slow. A scroll change restyles the active tiles, records the
 * selected one and calls MoveObjectInCenter, which takes the collection or the group path by
 * m_Type; both end in CentreOn. _centred holds the tile last sent to the centre, so further scroll
 * changes with that tile in the middle don't start another tween. A drag or a click clears it.
 */
#include "src/collection/groups/Scroll3D.h"

#include "src/collection/album/AlbumView.h"
#include "src/collection/groups/CollectionCell.h"
#include "src/collection/groups/CollectionGroupCell.h"
#include "src/core/GameServices.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace game {

void Scroll3D::OnEnable() {
    // The callback holds a plain this, so the subscription must end in OnDisable.
    if (m_Scroll) _changed = m_Scroll->onValueChanged.Subscribe([this](engine::Vector2) { OnValueChnage(); });
    CheckItemsPosition();
}

void Scroll3D::OnDisable() {
    _changed.Release();
}

float Scroll3D::Speed() const {
    if (!m_Scroll) return 0;
    const engine::Vector2 v = m_Scroll->velocity();
    return std::hypot(v.x, v.y);
}

Scroll3D::Band Scroll3D::BandOf(const engine::GameObject& tile) const {
    const engine::RectTransform* view = m_Scroll ? &m_Scroll->transform() : &transform();
    const float dx = std::fabs(tile.transform().position().x - view->position().x);
    // Both limits are exclusive: a distance of 160 is already Near and 480 is Far.
    if (dx < MIDDLE_BAND) return Band::Middle;
    return dx < NEAR_BAND ? Band::Near : Band::Far;
}

void Scroll3D::Style(engine::GameObject& tile, Band band, bool select) {
    const engine::Vector3 scale = band == Band::Middle ? engine::Vector3{1, 1, 1} : band == Band::Near ? m_HideValue : m_SecondHideValue;
    engine::Tweens::Scale(tile.transform(), scale, m_Duration);
    if (auto* fade = tile.GetComponent<engine::CanvasGroup>())
        fade->SetAlpha(band == Band::Middle ? 1 : band == Band::Near ? _fadevalue : _secondFadeValue);
    // CheckItemsPosition passes select as false to restyle the tiles without changing the
    // selection.
    if (band != Band::Middle || !select) return;
    if (m_Type == CellType::MainCollection) m_SelectedCollection = tile.GetComponent<CollectionCell>();
    else m_SelectedGroup = tile.GetComponent<CollectionGroupCell>();
}

void Scroll3D::OnValueChnage() {
    if (!m_Scroll || !m_Scroll->content) return;
    const float speed = Speed();
    if (m_Type == CellType::MainCollection && m_SubBlocker) {
        // At a standstill the blocker goes and nothing is restyled or centred. Speeds above 0 and
        // up to 1 leave the blocker as it is.
        if (speed == 0) {
            m_SubBlocker->SetActive(false);
            return;
        }
        if (speed > 1) m_SubBlocker->SetActive(true);
    }
    bool middle = false;
    for (const auto& child : m_Scroll->content->gameObject().children()) {
        if (!child->activeSelf()) continue;
        const Band band = BandOf(*child);
        Style(*child, band, true);
        middle = middle || band == Band::Middle;
    }
    if (middle) MoveObjectInCenter();
}

void Scroll3D::CheckItemsPosition() {
    isOneTime = false;
    if (!m_Scroll || !m_Scroll->content) return;
    for (const auto& child : m_Scroll->content->gameObject().children())
        if (child->activeSelf()) Style(*child, BandOf(*child), false);
}

void Scroll3D::MoveObjectInCenter() {
    // Above this speed the middle tile is still passing by, so it is selected but not centred.
    if (Speed() >= 12) return;
    if (m_Type == CellType::MainCollection && m_SelectedCollection) MoveCollectionContentToAllignCentre();
    else if (m_Type == CellType::SubCollection && m_SelectedGroup) MoveSubCollectionContentToCentre();
}

void Scroll3D::CentreOn(engine::GameObject& tile, float seconds) {
    if (!m_Scroll || !m_Scroll->content) return;
    const float dx = tile.transform().position().x - m_Scroll->transform().position().x;
    engine::RectTransform& content = *m_Scroll->content;
    engine::Vector3 to = content.localPosition();
    // A tile 100 to the right gives dx 100, so the content moves 100 to the left.
    to.x -= dx;
    _centred = &tile;
    // The carousel may be gone when the tween ends, hence the check on self. Stopping the scroll
    // drops leftover speed that could carry the tile off the centre again.
    engine::Tweens::MoveLocal(content, to, seconds).OnComplete([self = engine::Ref(this)] {
        if (!self) return;
        if (self->m_Scroll) self->m_Scroll->StopMovement();
        if (self->m_SubBlocker) self->m_SubBlocker->SetActive(false);
        self->CheckItemsPosition();
    });
}

void Scroll3D::MoveCollectionContentToAllignCentre() {
    const NewCollection& item = m_SelectedCollection->item;
    // With a single collection, or on these two albums, nothing is centred or loaded; the blocker
    // is just lifted.
    if ((m_AlbumView && m_AlbumView->collections.size() == 1) || item.collection_name == "ALBUM 2016" ||
        item.collection_name == "ALBUM 2015") {
        if (m_SubBlocker) m_SubBlocker->SetActive(false);
        return;
    }
    if (_centred.get() == &m_SelectedCollection->gameObject()) return;  // already there
    GameServices::Current().PlaySound(ESoundEffect::collection_subcollection_swipe);
    // The check on _centred above keeps this load to once per arrival at a tile, not once per
    // scroll change.
    if (m_AlbumView) m_AlbumView->GetSubCollectionForCollectionId(item._id, false);
    CentreOn(m_SelectedCollection->gameObject(), m_Duration);
}

void Scroll3D::MoveSubCollectionContentToCentre() {
    if (m_AlbumView && m_AlbumView->isTutorial) EnableBlockTouches();
    else DisableBlockTouches();
    // Must follow DisableBlockTouches, which has just switched this tile's button off along with
    // the others.
    if (auto* button = m_SelectedGroup->GetComponent<engine::Button>()) button->SetInteractable(true);
    if (_centred.get() == &m_SelectedGroup->gameObject()) return;
    CentreOn(m_SelectedGroup->gameObject(), 0.15f);
}

void Scroll3D::OnBeginDrag() {
    if (m_Type == CellType::SubCollection && !(m_AlbumView && m_AlbumView->isTutorial)) DisableBlockTouches();
    // Lets the same tile be centred again if the drag ends back on it.
    _centred = nullptr;
}

void Scroll3D::OnClick() {
    if (Speed() >= 10) return;
    _centred = nullptr;
    MoveObjectInCenter();
}

// Switches the tiles' buttons on, so touches get through; DisableBlockTouches switches them off.
void Scroll3D::EnableBlockTouches() {
    if (!m_Scroll || !m_Scroll->content) return;
    for (const auto& child : m_Scroll->content->gameObject().children())
        if (auto* button = child->GetComponent<engine::Button>()) button->SetInteractable(true);
}

void Scroll3D::DisableBlockTouches() {
    if (!m_Scroll || !m_Scroll->content) return;
    for (const auto& child : m_Scroll->content->gameObject().children())
        if (auto* button = child->GetComponent<engine::Button>()) button->SetInteractable(false);
}

}  // namespace game
