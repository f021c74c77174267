#pragma once

#include "src/model/Card.h"

namespace game {

class CardsTableView;

// The composer a card grid places its picks in: the trade composer or the trade-match composer.
class CardPickerOwner {
public:
    // The grid took picks (its picker's TemporaryCards); fromTile is the tile they came from.
    virtual void PlaceCards(CardsTableView& picker, int fromTile) = 0;
    // A placed card was tapped again in the grid: its slot gives it back.
    virtual void RemoveFromSlots(CardsTableView& picker, const Card& card) = 0;
    virtual void EnableCheckMark() = 0;
    // A pick over the side's limit was refused.
    virtual void LimitReached(const CardsTableView& picker) const = 0;
    // The grid's rows changed.
    virtual void OnPickerReloaded(CardsTableView&) {}

protected:
    ~CardPickerOwner() = default;
};

}  // namespace game
