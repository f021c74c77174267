#pragma once

#include "engine/core/GameObject.h"

namespace game {

// The flip of a store cell between its front and its back. A cell shows its back alone in its
// list: flipping one turns the others of its kind back. Without an animator the faces change at
// once, else the clip's mid-turn events change them. The cell keeps isFlipped, flipAnimator,
// FlipBack and the two face events; flippedInRecord is the record's copy of the state.
namespace CellFlip {

template <class Cell>
void Toggle(Cell& cell, bool& flippedInRecord) {
    if (cell.isFlipped) {
        if (cell.flipAnimator) cell.flipAnimator->SetTrigger("FlipBack");
        cell.isFlipped = false;
    } else {
        engine::GameObject* row = cell.gameObject().parent();
        engine::GameObject* list = row ? row->parent() : nullptr;
        if (list)
            for (const auto& child : list->children())
                if (child->childCount() > 0)
                    if (auto* other = child->GetChild(0).template GetComponent<Cell>(); other && other != &cell) other->FlipBack();
        if (cell.flipAnimator) cell.flipAnimator->SetTrigger("Flip");
        cell.isFlipped = true;
    }
    flippedInRecord = cell.isFlipped;
    if (!cell.flipAnimator) cell.isFlipped ? cell.OnFlipAnimEvent() : cell.OnFlipBackAnimEvent();
}

template <class Cell>
void Back(Cell& cell, bool& flippedInRecord) {
    if (cell.isFlipped) {
        if (cell.flipAnimator) cell.flipAnimator->SetTrigger("FlipBack");
        cell.isFlipped = false;
        if (!cell.flipAnimator) cell.OnFlipBackAnimEvent();
    }
    flippedInRecord = cell.isFlipped;
}

}  // namespace CellFlip

}  // namespace game
