/*
 * Links the album labels of a year bar to the host's callback. A cell stores its album name in the
 * bar and asks it to centre, by a tap through MoveObjectInCenter or by a filter choice that leaves
 * the host untold.
 */
#include "src/collection/lists/AllCardsYearsScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <utility>

namespace game {

void AllCardsYearCell::SetData(const Album& item, AllCardsYearsScroll& bar) {
    _item = item;
    scroll = &bar;
    gameObject().SetName(item.album_name);
}

engine::Text* AllCardsYearCell::Label() const { return label.get(); }

void AllCardsYearCell::OnTapAction() {
    if (!scroll) return;
    scroll->isButtonTap = true;
    // Selected() hands the bar this string, so it must hold the new name before the move.
    scroll->selectedAlbumName = _item.album_name;
    scroll->MoveObjectInCenter();
}

void AllCardsYearCell::OnFilterSelection() {
    if (!scroll) return;
    scroll->isButtonTap = true;
    scroll->selectedAlbumName = _item.album_name;
    scroll->MoveYearContentToAlignCenterForFilter();
}

void AllCardsYearsScroll::ShiftContentToStartPosition(const std::vector<Album>& albumList,
                                                      std::function<void(const std::string&)> action) {
    // Stored before the move, so a choice made during it reaches the new host.
    callBack = std::move(action);
    MoveToStart(albumList);
}

void AllCardsYearsScroll::OnChosen(const std::string& key) {
    if (callBack && !key.empty()) callBack(key);
}

void AllCardsYearsScroll::OnCentred(engine::ScrollRect& scroll) {
    scroll.SetEnabled(false);
    scroll.SetEnabled(true);
}

}  // namespace game
