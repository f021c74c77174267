/*
 * Keeps a scrolling row of years centred on the selected album name. Taps and drags set
 * selectedAlbumName and pass through MoveObjectInCenter to Centre, which plays a sound and tells
 * the host; a filter choice reaches Centre directly and does neither. Cells are styled by their
 * distance from the middle, during a scroll by OnValueChnage and after a tapped slide by
 * CheckItemsPosition. ShiftContentToStartPosition has to come first, as it supplies the albums,
 * the callback and the resting x.
 */
#include "src/collection/AllCardsYearsScroll.h"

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
    // The name matters: OnValueChnage reads the selection back from the object's name, and Centre
    // looks that up among the album names.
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

// The handler captures a bare this, so the subscription must not outlive the enabled state.
void AllCardsYearsScroll::OnDisable() { _valueChanged.Release(); }

void AllCardsYearsScroll::ShiftContentToStartPosition(const std::vector<Album>& albumList,
                                                      std::function<void(const std::string&)> action) {
    albums = albumList;
    callBack = std::move(action);
    if (albums.empty() || !_contentRect) return;
    engine::Vector3 to = _contentRect->localPosition();
    to.x = _spacing + _contentStepMove * (static_cast<float>(albums.size()) - 2);
    engine::Tweens::MoveLocal(*_contentRect, to, 0.3f).OnComplete([self = engine::Ref(this)] {
        // The resting x is read back once the tween has ended, and Centre measures its slides from
        // it.
        if (self && self->_contentRect) self->_initialPosition = self->_contentRect->localPosition().x;
    });
}

// With the inner markers at 100 and 200 and the outer ones at 0 and 300, an x of 150 is Middle, 50
// and 250 are Near and 350 is Far. The comparisons are strict, so an x exactly on a marker is Far.
// Without the inner markers everything is Far; without the outer ones nothing is Near.
AllCardsYearsScroll::Band AllCardsYearsScroll::BandOf(float x) const {
    if (!m_LeftPosition || !m_RightPosition) return Band::Far;
    const float left = m_LeftPosition->position().x, right = m_RightPosition->position().x;
    if (x > left && x < right) return Band::Middle;
    if (!m_SecondLeftPosition || !m_SecondRightPosition) return Band::Far;
    const bool nearLeft = x > m_SecondLeftPosition->position().x && x < left;
    const bool nearRight = x > right && x < m_SecondRightPosition->position().x;
    return nearLeft || nearRight ? Band::Near : Band::Far;
}

void AllCardsYearsScroll::Style(AllCardsYearCell& cell, Band band) {
    const engine::Vector2 scale = band == Band::Middle ? _selectedValue : band == Band::Near ? _hideValue : _secondHideValue;
    engine::Tweens::Scale(cell.transform(), {scale.x, scale.y, 1}, _duration);
    const engine::Color colour = band == Band::Middle ? engine::Color::White()
                                 : band == Band::Near ? _firstHideColor
                                                      : _secondHideColor;
    if (cell.label) cell.label->SetColor(colour);
}

void AllCardsYearsScroll::OnValueChnage() {
    if (!_contentRect) return;
    for (const auto& child : _contentRect->gameObject().children()) {
        // A row with no velocity is left alone, so a value change without momentum neither
        // restyles cells nor picks a year. The test is repeated for each child because centring a
        // cell inside this loop may change the velocity.
        if (!_scrollRect || Magnitude(_scrollRect->velocity()) == 0) return;
        auto* cell = child->GetComponent<AllCardsYearCell>();
        if (!cell || !child->activeSelf()) continue;
        const Band band = BandOf(child->transform().position().x);
        Style(*cell, band);
        if (band != Band::Middle) continue;
        _selectedAlbumItem = &child->transform();
        selectedAlbumName = child->name();
        MoveObjectInCenter();
    }
}

void AllCardsYearsScroll::MoveObjectInCenter() {
    const float speed = _scrollRect ? Magnitude(_scrollRect->velocity()) : 0;
    // A fast row is left to coast; as it slows, OnValueChnage calls again and the cell then in the
    // middle is centred. Without a scroll rect the speed counts as 0.
    if (speed >= CENTRING_SPEED || selectedAlbumName.empty()) return;
    MoveYearContentToAllignCentre();
}

void AllCardsYearsScroll::MoveYearContentToAllignCentre() { Centre(true); }

void AllCardsYearsScroll::MoveYearContentToAlignCenterForFilter() { Centre(false); }

void AllCardsYearsScroll::Centre(bool tellHost) {
    // OnValueChnage can ask for the same middle cell many times while the row slows; this lets one
    // sound, one callback and one slide through per new selection.
    if (selectedAlbumName == tempSelectedName) return;
    if (tellHost) GameServices::Current().PlaySound(ESoundEffect::collection_year_swipe);
    tempSelectedName = selectedAlbumName;
    index = -1;
    for (std::size_t i = 0; i < albums.size(); ++i)
        if (albums[i].album_name == selectedAlbumName) index = static_cast<int>(i);
    // The host hears of the year before the slide starts, and even when there is no content to
    // slide.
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
    // Only a tap or filter choice needs this pass, as a drag has its cells styled while it moves.
    if (!isButtonTap || !_contentRect) return;
    for (const auto& child : _contentRect->gameObject().children()) {
        auto* cell = child->GetComponent<AllCardsYearCell>();
        if (cell && child->activeSelf()) Style(*cell, BandOf(child->transform().position().x));
    }
    isButtonTap = false;
}

}  // namespace game
