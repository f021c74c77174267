#pragma once

#include "src/market/auction/CoinWheelRules.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class AuctionCoinScroll;

// One amount on the coin wheel.
class AuctionCoinValueItem : public engine::Behaviour {
public:
    void SetData(int value, AuctionCoinScroll* _scroll, int _index);
    void OnTapAction();

    engine::Ref<engine::Text> coinValueText;  // set by the template
    engine::Ref<engine::GameObject> coinImageObject;
    int itemValue = 0;
    int index = 0;
    engine::Ref<AuctionCoinScroll> scroll;
};

// The snapping wheel of coin amounts: the amount on the centre line is the chosen one, reported
// to the owner each time it changes. A tap centres an item unless the wheel flies fast.
class AuctionCoinScroll : public engine::Behaviour {
public:
    using ScrollMoved = std::function<void(int)>;

    // Selects the item of position index and centres it 0.2 s later.
    void ShiftContentToStartPosition(const std::vector<int>& _coinsList, ScrollMoved scrollMoved, int index);
    void MoveToIndex(int index);
    void OnValueChange();
    void MoveObjectInCenter();
    void MoveCoinContentToAlignCentre();
    void CheckItemsPosition();

    int SelectedCoinValue() const { return _selection.selectedCoinValue; }
    void Select(AuctionCoinValueItem& item);

    engine::Ref<engine::ScrollRect> scrollRect;  // set by the template
    engine::Ref<engine::GameObject> m_MidPosition, m_UpperPosition, m_LowerPosition;
    float worldUnit = 100;  // canvas units in one world unit of the look bands
    engine::Color _firstHideColor{1, 1, 1, 0.75f};
    engine::Color _selectedColor{0, 1, 1, 1};
    engine::Vector3 _hideValue{0.8f, 0.8f, 1}, _hideValue2{0.6f, 0.6f, 1}, _selectedValue{1, 1, 1};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<AuctionCoinValueItem*> Items() const;
    AuctionCoinValueItem* ItemAt(int index) const;
    void Look(AuctionCoinValueItem& item, ECoinLook look);

    CoinWheelSelection _selection;
    engine::Ref<AuctionCoinValueItem> _selected;
    ScrollMoved _scrollMoved;
    engine::Subscription _moved;
};

}  // namespace game
