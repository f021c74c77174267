#pragma once

#include "src/collection/YearBarBands.h"
#include "src/model/Album.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class AllCardsYearsScroll;

// One album label of a card list's year bar.
class AllCardsYearCell : public engine::Behaviour {
public:
    void SetData(const Album& item, AllCardsYearsScroll& bar);
    void OnTapAction();
    // The filter panel chose this album: centre it without telling the host.
    void OnFilterSelection();

    engine::Ref<engine::Text> label;  // set by the template
    Album _item;
    engine::Ref<AllCardsYearsScroll> scroll;
};

// The year bar above a card list: labels styled by their distance from the middle, the middle
// one centred, and the host told which album name was chosen.
class AllCardsYearsScroll : public engine::Behaviour {
public:
    static constexpr float CELL_STEP = 185;
    static constexpr float CENTRING_SPEED = 12;
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Album/AllCardsYearCell";

    void ShiftContentToStartPosition(const std::vector<Album>& albumList, std::function<void(const std::string&)> action);
    void OnValueChnage();
    void MoveObjectInCenter();
    void MoveYearContentToAllignCentre();
    void MoveYearContentToAlignCenterForFilter();
    void CheckItemsPosition();

    // Set by the template.
    YearBarBands bands;  // its four markers
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _contentRect;

    std::string selectedAlbumName;
    std::function<void(const std::string&)> callBack;
    engine::Ref<engine::RectTransform> _selectedAlbumItem;
    std::vector<Album> albums;
    float _duration = 0.15f;
    float _contentStepMove = 100;
    float _initialPosition = 0;
    float _spacing = 90;
    bool isButtonTap = false;
    engine::Color _firstHideColor{1, 1, 1, 0.75f};
    engine::Color _secondHideColor{0.5f, 0.5f, 0.5f, 0.6f};
    engine::Vector2 _hideValue{0.6f, 0.6f};
    engine::Vector2 _secondHideValue{0.5f, 0.5f};
    engine::Vector2 _selectedValue{0.7f, 0.7f};
    std::string tempSelectedName;
    int index = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Style(AllCardsYearCell& cell, YearBarBands::Band band) const;
    // The centring from the repeat test on; the sound and the host's callback only when asked.
    void Centre(bool tellHost);

    engine::Subscription _valueChanged;
};

}  // namespace game
