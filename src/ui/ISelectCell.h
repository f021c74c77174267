#pragma once

#include <map>
#include <string>

namespace game {

class TableViewCell;

// A list controller whose cells can be selected. Cells call it from their tap handlers; the
// table never does.
class ISelectCell {
public:
    virtual ~ISelectCell() = default;
    virtual void OnSelectCell(TableViewCell& selectedCell, bool isCellSelected) = 0;
    virtual bool CanSelectCell(TableViewCell& selectedCell) = 0;
    // The controller's context for its cells.
    virtual std::map<std::string, std::string> OnGetControllerData() = 0;
};

}  // namespace game
