#pragma once

#include "src/net/TeamsZipModel.h"
#include "src/ui/TableViewCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/Text.h"

namespace game {

class SelectionPanel;

// One team row of the favourite-team picker: name, logo and the two marks of the chosen row.
class SelectedItem : public TableViewCell {
public:
    void SetData(const TeamDetailsModel& team, SelectionPanel& owner);
    // The row's tap: marks it, records the choice and asks for a confirmation.
    void SelectButtonAction();
    void UnselectItem();

    // Set by the template.
    engine::Ref<engine::Text> teamNameText;
    engine::Ref<engine::Image> teamLogo;
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::GameObject> lineObject;

    engine::Ref<SelectionPanel> panel;
    TeamDetailsModel teamModel;

protected:
    // The row's own button taps it: a copy made by the pool binds itself.
    void Awake() override;

private:
    void SetMarks(bool shown);

    engine::detail::NotCopied<engine::Subscription> _tap;
};

}  // namespace game
