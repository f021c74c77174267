#include "src/collection/album/AlbumYearScroll.h"

#include "src/collection/album/AlbumView.h"
#include "src/core/GameServices.h"

#include "engine/core/World.h"
#include "engine/anim/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace game {

namespace {

constexpr float CENTRING_SPEED = 12;

float Speed(const engine::ScrollRect& scroll) {
    const engine::Vector2 v = scroll.velocity();
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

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
        child->SetActive(false);
        engine::Destroy(*child);
    }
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
    if (selectedAlbumId == tempSelectedName) return;
    GameServices::Current().PlaySound(ESoundEffect::collection_year_swipe);
    tempSelectedName = selectedAlbumId;
    index = -1;
    for (std::size_t i = 0; i < albums.size(); ++i)
        if (albums[i]._id == selectedAlbumId) index = static_cast<int>(i);
    if (m_AlbumView) engine::StartCoroutine(*m_AlbumView, m_AlbumView->GetCollection(selectedAlbumId));
    if (!contentRect) return;
    engine::Vector3 to = contentRect->localPosition();
    to.x = _initialPosition - static_cast<float>(index) * CELL_STEP;
    engine::Tweens::MoveLocal(*contentRect, to, 0.2f).OnComplete([self = engine::Ref(this)] {
        if (!self) return;
        if (self->scrollRect) self->scrollRect->StopMovement();
        self->CheckItemsPosition();
    });
}

void AlbumYearScroll::OnEnable() {
    if (scrollRect) _valueChanged = scrollRect->onValueChanged.Subscribe([this](engine::Vector2) { OnValueChnage(); });
}

void AlbumYearScroll::OnDisable() { _valueChanged.Release(); }

void AlbumYearScroll::OnValueChnage() {
    if (!contentRect) return;
    for (const auto& child : contentRect->gameObject().children()) {
        if (!scrollRect || Speed(*scrollRect) == 0) return;
        auto* cell = child->GetComponent<AlbumYearCell>();
        if (!cell || !child->activeSelf()) continue;
        const YearBarBands::Band band = bands.Of(child->transform().position().x);
        YearBarBands::Style(child->transform(), cell->_id.get(), band, look);
        if (band != YearBarBands::Band::Middle) continue;
        selectedAlbumId = cell->_item._id;
        MoveObjectInCenter();
    }
}

void AlbumYearScroll::MoveObjectInCenter() {
    if ((scrollRect && Speed(*scrollRect) >= CENTRING_SPEED) || selectedAlbumId.empty()) return;
    MoveYearContentToAllignCentre();
}

void AlbumYearScroll::CheckItemsPosition() {
    if (!isButtonTap || !contentRect) return;
    for (const auto& child : contentRect->gameObject().children()) {
        auto* cell = child->GetComponent<AlbumYearCell>();
        if (cell && child->activeSelf())
            YearBarBands::Style(child->transform(), cell->_id.get(), bands.Of(child->transform().position().x), look);
    }
    isButtonTap = false;
}

}  // namespace game
