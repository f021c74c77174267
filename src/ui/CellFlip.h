#pragma once

#include "engine/core/GameObject.h"

namespace game {

// The flip of a store cell between its front and its back. A cell shows its back alone in its
// list: flipping one turns the others of its kind back. Without an animator the faces change at
// once, else the clip's mid-turn events change them. The cell keeps isFlipped, flipAnimator,
// FlipBack and the two face events; flippedInRecord is the record's copy of the state.
// rowDepth: the levels between the list's children and its cells (1: each cell is the first
// child of a row of its own; 0: the cells are the list's children).
namespace CellFlip {

template <class Cell>
void Toggle(Cell& cell, bool& flippedInRecord, int rowDepth = 1) {
    if (cell.isFlipped) {
        if (cell.flipAnimator) cell.flipAnimator->SetTrigger("FlipBack");
        cell.isFlipped = false;
    } else {
        engine::GameObject* list = &cell.gameObject();
        for (int level = 0; level <= rowDepth && list; ++level) list = list->parent();
        if (list)
            for (const auto& child : list->children()) {
                engine::GameObject* at = child.get();
                for (int level = 0; level < rowDepth && at; ++level) at = at->childCount() > 0 ? &at->GetChild(0) : nullptr;
                if (auto* other = at ? at->template GetComponent<Cell>() : nullptr; other && other != &cell) other->FlipBack();
            }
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
