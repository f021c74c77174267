/*
 * Follows a year bar's scroll view: cells are styled by where they stand, and the album in the
 * middle becomes the selected key and, once the scroll is slow, is glided to the centre.
 * MoveToStart has to come first, because it stores the albums and the start position from which
 * Centre counts. tempSelectedName holds the key centred last, so staying on one album plays the
 * sound and tells the subclass only once.
 */
#include "src/collection/YearBar.h"

#include "src/core/GameServices.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace game {

namespace {

float Speed(const engine::ScrollRect& scroll) {
    const engine::Vector2 v = scroll.velocity();
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

void YearBar::OnEnable() {
    if (scrollRect) _valueChanged = scrollRect->onValueChanged.Subscribe([this](engine::Vector2) { OnValueChnage(); });
}

void YearBar::OnDisable() { _valueChanged.Release(); }

void YearBar::MoveToStart(const std::vector<Album>& albumList) {
    albums = albumList;
    if (albums.empty() || !contentRect) return;
    engine::Vector3 to = contentRect->localPosition();
    // Five albums give 90 + 100 * 3 = 390. The size is made a float before the subtraction, so a
    // single album gives -10 and not an unsigned wrap.
    to.x = _spacing + _contentStepMove * (static_cast<float>(albums.size()) - 2);
    _initialPosition = to.x;
    engine::Tweens::MoveLocal(*contentRect, to, 0.3f);
}

YearBarBands::Band YearBar::Style(engine::GameObject& child, YearBarCell& cell) const {
    const YearBarBands::Band band = bands.Of(child.transform().position().x);
    YearBarBands::Style(child.transform(), cell.Label(), band, look);
    return band;
}

void YearBar::OnValueChnage() {
    if (!contentRect) return;
    for (const auto& child : contentRect->gameObject().children()) {
        // At zero velocity nothing is styled or chosen; after a tap CheckItemsPosition does the
        // styling once the glide has ended.
        if (!scrollRect || Speed(*scrollRect) == 0) return;
        auto* cell = child->GetComponent<YearBarCell>();
        if (!cell || !child->activeSelf()) continue;
        if (Style(*child, *cell) != YearBarBands::Band::Middle) continue;
        Selected() = KeyOf(cell->_item);
        MoveObjectInCenter();
    }
}

void YearBar::MoveObjectInCenter() {
    if ((scrollRect && Speed(*scrollRect) >= CENTRING_SPEED) || Selected().empty()) return;
    Centre(true);
}

void YearBar::Centre(bool byUser) {
    const std::string key = Selected();
    if (key == tempSelectedName) return;
    if (byUser) GameServices::Current().PlaySound(ESoundEffect::collection_year_swipe);
    tempSelectedName = key;
    index = -1;
    for (std::size_t i = 0; i < albums.size(); ++i)
        if (KeyOf(albums[i]) == key) index = static_cast<int>(i);
    if (byUser) OnChosen(key);
    if (!contentRect) return;
    engine::Vector3 to = contentRect->localPosition();
    // One cell width per album: with a start of 390, index 2 goes to 390 - 2 * 185 = 20.
    to.x = _initialPosition - static_cast<float>(index) * CELL_STEP;
    // The bar may be destroyed during the glide, so the completion holds a Ref and tests it.
    engine::Tweens::MoveLocal(*contentRect, to, 0.2f).OnComplete([self = engine::Ref(this)] {
        if (!self) return;
        if (engine::ScrollRect* scroll = self->scrollRect.get()) {
            scroll->StopMovement();
            self->OnCentred(*scroll);
        }
        self->CheckItemsPosition();
    });
}

void YearBar::CheckItemsPosition() {
    if (!isButtonTap || !contentRect) return;
    for (const auto& child : contentRect->gameObject().children()) {
        auto* cell = child->GetComponent<YearBarCell>();
        if (cell && child->activeSelf()) Style(*child, *cell);
    }
    isButtonTap = false;
}

}  // namespace game
