/*
 * Runs a row of year cells in which a tap stores the album id on the scroll, starts loading that
 * album's collection and slides the content to bring the cell to the centre. Build fills the row;
 * ShiftContentToStartPosition must run before the first move, since it stores the album list and
 * the resting x that moves are measured from. When a slide ends, CheckItemsPosition restyles the
 * cells.
 */
#include "src/collection/AlbumYearScroll.h"

#include "src/collection/AlbumView.h"
#include "src/core/GameServices.h"
#include "src/ui/Theme.h"

#include "engine/core/World.h"
#include "engine/anim/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

void AlbumYearCell::SetData(const Album& item, AlbumYearScroll& owner) {
    _item = item;
    scroll = &owner;
    gameObject().SetName(item.album_name);
    if (_id) _id->SetText(item.album_name);
}

void AlbumYearCell::OnTapAction() {
    if (!scroll) return;
    scroll->isButtonTap = true;
    scroll->selectedAlbumId = _item._id;
    scroll->MoveYearContentToAllignCentre();
}

void AlbumYearScroll::Build(AlbumView& view, const std::vector<Album>& list, const std::string& cellTemplate) {
    m_AlbumView = &view;
    if (!contentRect) return;
    for (const auto& child : contentRect->gameObject().children()) {
        // Switched off first, so that CheckItemsPosition, which skips inactive children, ignores
        // an old cell that is still listed.
        child->SetActive(false);
        engine::Destroy(*child);
    }
    // The old first cell is being destroyed, so TapFirstCell must not reach it if the new list
    // yields no cells.
    _firstCell = nullptr;
    for (const Album& album : list) {
        engine::GameObject* copy = engine::Resources::Instantiate(cellTemplate, &contentRect->gameObject());
        auto* cell = copy ? copy->GetComponent<AlbumYearCell>() : nullptr;
        if (!cell) continue;
        cell->SetData(album, *this);
        if (!_firstCell) _firstCell = cell;
    }
}

void AlbumYearScroll::ShiftContentToStartPosition(const std::vector<Album>& albumList) {
    albums = albumList;
    if (albums.empty() || !contentRect) return;
    // Two albums rest at _spacing, five at _spacing plus three steps, and a single one at _spacing
    // minus one step.
    const float x = _spacing + _contentStepMove * (static_cast<float>(albums.size()) - 2);
    engine::Vector3 to = contentRect->localPosition();
    to.x = x;
    _initialPosition = x;
    engine::Tweens::MoveLocal(*contentRect, to, 0.3f);
}

void AlbumYearScroll::TapFirstCell() {
    if (_firstCell) _firstCell->OnTapAction();
}

void AlbumYearScroll::MoveYearContentToAllignCentre() {
    // Choosing the album already shown plays no sound and loads nothing again.
    if (selectedAlbumId == tempSelectedName) return;
    GameServices::Current().PlaySound(ESoundEffect::collection_year_swipe);
    tempSelectedName = selectedAlbumId;
    index = -1;
    for (std::size_t i = 0; i < albums.size(); ++i)
        if (albums[i]._id == selectedAlbumId) index = static_cast<int>(i);
    if (m_AlbumView) engine::StartCoroutine(*m_AlbumView, m_AlbumView->GetCollection(selectedAlbumId));
    if (!contentRect) return;
    engine::Vector3 to = contentRect->localPosition();
    // Measured from the resting x and not from the current one, so moves don't add up: index 3
    // lands at _initialPosition minus three CELL_STEPs wherever the row stood.
    to.x = _initialPosition - static_cast<float>(index) * CELL_STEP;
    // The row may be gone before the slide ends, hence the Ref and its check.
    engine::Tweens::MoveLocal(*contentRect, to, 0.2f).OnComplete([self = engine::Ref(this)] {
        if (!self) return;
        if (self->scrollRect) self->scrollRect->StopMovement();
        self->CheckItemsPosition();
    });
}

void AlbumYearScroll::CheckItemsPosition() {
    if (!isButtonTap || !contentRect) return;
    for (const auto& child : contentRect->gameObject().children()) {
        auto* cell = child->GetComponent<AlbumYearCell>();
        if (!cell || !child->activeSelf()) continue;
        const bool selected = cell->_item._id == selectedAlbumId;
        engine::Tweens::Scale(child->transform(), selected ? engine::Vector3{1, 1, 1} : engine::Vector3{0.75f, 0.75f, 1},
                              _duration);
        if (cell->_id) cell->_id->SetColor(selected ? Theme::Primary : Theme::TextMuted);
    }
    isButtonTap = false;
}

}  // namespace game
