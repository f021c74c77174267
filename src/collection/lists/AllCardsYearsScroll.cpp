#include "src/collection/lists/AllCardsYearsScroll.h"

#include "src/core/GameServices.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <utility>

namespace game {

namespace {

float Magnitude(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

void AllCardsYearCell::SetData(const Album& item, AllCardsYearsScroll& bar) {
    _item = item;
    scroll = &bar;
    gameObject().SetName(item.album_name);
}

void AllCardsYearCell::OnTapAction() {
    if (!scroll) return;
    scroll->isButtonTap = true;
    scroll->selectedAlbumName = _item.album_name;
    scroll->MoveObjectInCenter();
}

void AllCardsYearCell::OnFilterSelection() {
    if (!scroll) return;
    scroll->isButtonTap = true;
    scroll->selectedAlbumName = _item.album_name;
    scroll->MoveYearContentToAlignCenterForFilter();
}

void AllCardsYearsScroll::OnEnable() {
    if (_scrollRect) _valueChanged = _scrollRect->onValueChanged.Subscribe([this](engine::Vector2) { OnValueChnage(); });
}

void AllCardsYearsScroll::OnDisable() { _valueChanged.Release(); }

void AllCardsYearsScroll::ShiftContentToStartPosition(const std::vector<Album>& albumList,
                                                      std::function<void(const std::string&)> action) {
    albums = albumList;
    callBack = std::move(action);
    if (albums.empty() || !_contentRect) return;
    engine::Vector3 to = _contentRect->localPosition();
    to.x = _spacing + _contentStepMove * (static_cast<float>(albums.size()) - 2);
    engine::Tweens::MoveLocal(*_contentRect, to, 0.3f).OnComplete([self = engine::Ref(this)] {
        if (self && self->_contentRect) self->_initialPosition = self->_contentRect->localPosition().x;
    });
}

void AllCardsYearsScroll::Style(AllCardsYearCell& cell, YearBarBands::Band band) const {
    const YearBarBands::Look look{_firstHideColor, _secondHideColor, _hideValue, _secondHideValue, _selectedValue, _duration};
    YearBarBands::Style(cell.transform(), cell.label.get(), band, look);
}

void AllCardsYearsScroll::OnValueChnage() {
    if (!_contentRect) return;
    for (const auto& child : _contentRect->gameObject().children()) {
        if (!_scrollRect || Magnitude(_scrollRect->velocity()) == 0) return;
        auto* cell = child->GetComponent<AllCardsYearCell>();
        if (!cell || !child->activeSelf()) continue;
        const YearBarBands::Band band = bands.Of(child->transform().position().x);
        Style(*cell, band);
        if (band != YearBarBands::Band::Middle) continue;
        _selectedAlbumItem = &child->transform();
        selectedAlbumName = child->name();
        MoveObjectInCenter();
    }
}

void AllCardsYearsScroll::MoveObjectInCenter() {
    const float speed = _scrollRect ? Magnitude(_scrollRect->velocity()) : 0;
    if (speed >= CENTRING_SPEED || selectedAlbumName.empty()) return;
    MoveYearContentToAllignCentre();
}

void AllCardsYearsScroll::MoveYearContentToAllignCentre() { Centre(true); }

void AllCardsYearsScroll::MoveYearContentToAlignCenterForFilter() { Centre(false); }

void AllCardsYearsScroll::Centre(bool tellHost) {
    if (selectedAlbumName == tempSelectedName) return;
    if (tellHost) GameServices::Current().PlaySound(ESoundEffect::collection_year_swipe);
    tempSelectedName = selectedAlbumName;
    index = -1;
    for (std::size_t i = 0; i < albums.size(); ++i)
        if (albums[i].album_name == selectedAlbumName) index = static_cast<int>(i);
    if (tellHost && callBack && !selectedAlbumName.empty()) callBack(selectedAlbumName);
    if (!_contentRect) return;
    engine::Vector3 to = _contentRect->localPosition();
    to.x = _initialPosition - static_cast<float>(index) * CELL_STEP;
    engine::Tweens::MoveLocal(*_contentRect, to, 0.2f).OnComplete([self = engine::Ref(this)] {
        if (!self) return;
        if (engine::ScrollRect* bar = self->_scrollRect.get()) {
            bar->StopMovement();
            bar->SetEnabled(false);
            bar->SetEnabled(true);
        }
        self->CheckItemsPosition();
    });
}

void AllCardsYearsScroll::CheckItemsPosition() {
    if (!isButtonTap || !_contentRect) return;
    for (const auto& child : _contentRect->gameObject().children()) {
        auto* cell = child->GetComponent<AllCardsYearCell>();
        if (cell && child->activeSelf()) Style(*cell, bands.Of(child->transform().position().x));
    }
    isButtonTap = false;
}

}  // namespace game
