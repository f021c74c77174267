#pragma once

#include "src/collection/YearBarBands.h"
#include "src/model/Album.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

#include <string>
#include <vector>

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class AlbumView;
class AlbumYearScroll;

// One album of the year bar.
class AlbumYearCell : public engine::Behaviour {
public:
    void SetData(const Album& item, AlbumYearScroll& scroll);
    void OnTapAction();

    engine::Ref<engine::Text> _id;  // the label; set by the template
    Album _item;
    engine::Ref<AlbumYearScroll> scroll;
};

// The year bar: the albums side by side, the one in the middle picked and shown large.
class AlbumYearScroll : public engine::Behaviour {
public:
    static constexpr float CELL_STEP = 185;

    // Places one cell per album under the content; the first cell is kept for TapFirstCell.
    void Build(AlbumView& view, const std::vector<Album>& list, const std::string& cellTemplate);
    void ShiftContentToStartPosition(const std::vector<Album>& albumList);
    void TapFirstCell();
    // The scroll view's value changed: labels styled by band, the one in the middle chosen.
    void OnValueChnage();
    void MoveObjectInCenter();
    void MoveYearContentToAllignCentre();
    void CheckItemsPosition();

    // Set by the template.
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> contentRect;
    YearBarBands bands;  // its four markers
    YearBarBands::Look look;

    engine::Ref<AlbumView> m_AlbumView;
    std::string selectedAlbumId;
    std::vector<Album> albums;
    float _duration = 0.15f;
    float _contentStepMove = 100;
    float _initialPosition = 0;
    float _spacing = 90;
    bool isButtonTap = false;
    std::string tempSelectedName;
    int index = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<AlbumYearCell> _firstCell;
    engine::Subscription _valueChanged;
};

}  // namespace game
