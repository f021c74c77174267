#pragma once

#include "src/core/seams/CardCopyList.h"
#include "src/model/Card.h"

#include "engine/core/Ref.h"

#include <functional>
#include <utility>

namespace game::compose {

// Opens the "DUPLICATE CARDS" list of a row of copies, those isChosen names marked picked
// under module; false for a single card or when the world offers no list.
bool OpenCopies(const Card& row, int module, const std::function<bool(const Card&)>& isChosen, CardCopyList::Picker picker);

// The copy list of a picker view's row index: the view's picker allows and marks picks, its
// ToggleCopy(index, copy, isPicked) and CopyListClosed(index) hear the list while it lives.
template <typename View>
bool OpenViewCopies(View& view, int index, int module) {
    CardCopyList::Picker picks;
    picks.canPick = [self = engine::Ref(&view)] { return self && self->HasPicker() && self->Picker().CanSelect(); };
    picks.toggle = [self = engine::Ref(&view), index](const Card& copy, bool isPicked) {
        return self && self->ToggleCopy(index, copy, isPicked);
    };
    picks.closed = [self = engine::Ref(&view), index] {
        if (self) self->CopyListClosed(index);
    };
    auto& picker = view.Picker();
    const Card& row = picker.Rows()[static_cast<std::size_t>(index)];
    return OpenCopies(row, module, [&picker](const Card& copy) { return picker.IsChosen(copy); }, std::move(picks));
}

}  // namespace game::compose
