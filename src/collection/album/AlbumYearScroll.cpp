/*
 * Fills the year bar with a cell per album and turns a choice into a loaded album. A tapped cell
 * stores its album's id in the scroll and asks for centring; OnChosen starts GetCollection on the
 * view. Build comes first, since it sets both the view and the first cell.
 */
#include "src/collection/album/AlbumYearScroll.h"

#include "src/collection/album/AlbumView.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"

namespace game {

void AlbumYearCell::SetData(const Album& item, AlbumYearScroll& owner) {
    _item = item;
    scroll = &owner;
    gameObject().SetName(item.album_name);
    if (_id) _id->SetText(item.album_name);
}

engine::Text* AlbumYearCell::Label() const { return _id.get(); }

// The id is stored before centring starts, because that call passes none.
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
        child->SetActive(false);
        engine::Destroy(*child);
    }
    // Cleared here so that an empty list leaves TapFirstCell nothing to tap.
    _firstCell = nullptr;
    for (const Album& album : list) {
        engine::GameObject* copy = engine::Resources::Instantiate(cellTemplate, &contentRect->gameObject());
        auto* cell = copy ? copy->GetComponent<AlbumYearCell>() : nullptr;
        if (!cell) continue;
        cell->SetData(album, *this);
        if (!_firstCell) _firstCell = cell;
    }
}

void AlbumYearScroll::TapFirstCell() {
    if (_firstCell) _firstCell->OnTapAction();
}

void AlbumYearScroll::OnChosen(const std::string& key) {
    // Runs on the view, whose lists the coroutine fills.
    if (m_AlbumView) engine::StartCoroutine(*m_AlbumView, m_AlbumView->GetCollection(key));
}

}  // namespace game
