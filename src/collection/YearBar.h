#pragma once

#include "src/collection/YearBarBands.h"
#include "src/model/Album.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

#include <string>
#include <vector>

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

// One album label of a year bar.
class YearBarCell : public engine::Behaviour {
public:
    // The text styled with its band; null when the template has none.
    virtual engine::Text* Label() const = 0;
    // The cell's button was tapped.
    virtual void OnTapAction() = 0;

    Album _item;
};

// A year bar: album labels side by side, styled by their band, and the one that a slow scroll
// or a tap brings to the middle centred and chosen once. The bars differ in how they key an
// album and whom they tell of a choice.
class YearBar : public engine::Behaviour {
public:
    static constexpr float CELL_STEP = 185;
    static constexpr float CENTRING_SPEED = 12;

    // The scroll view's value changed: labels styled by band, the one in the middle chosen.
    void OnValueChnage();
    void MoveObjectInCenter();
    void CheckItemsPosition();

    // Set by the template.
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> contentRect;
    YearBarBands bands;  // its four markers
    YearBarBands::Look look;

    std::vector<Album> albums;
    float _contentStepMove = 100;
    float _initialPosition = 0;
    float _spacing = 90;
    bool isButtonTap = false;
    std::string tempSelectedName;
    int index = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The album's key (its id or its name) and the key chosen last.
    virtual const std::string& KeyOf(const Album& album) const = 0;
    virtual std::string& Selected() = 0;
    // A new key was centred by the user (not by a silent centring).
    virtual void OnChosen(const std::string& key) = 0;
    // The centring tween has ended and the scroll view stopped.
    virtual void OnCentred(engine::ScrollRect&) {}

    // Keeps the albums and slides the content to its start, one step per album past the second.
    void MoveToStart(const std::vector<Album>& albumList);
    // Centres the selected key unless it is centred already; the sound and OnChosen only when
    // the user chose it.
    void Centre(bool byUser);

private:
    // Styles the cell by its band and says which band that is.
    YearBarBands::Band Style(engine::GameObject& child, YearBarCell& cell) const;

    engine::Subscription _valueChanged;
};

}  // namespace game
