/*
 * Sets up a layout group that places the children and a fitter that turns their total height into
 * content's own.
 */
#include "src/ui/GrowingColumn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game::style {

engine::GameObject& GrowingColumn(engine::GameObject& content, float spacing) {
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(spacing);
    // The flags are width, then height: widths are stretched, while each child's height stays its
    // own.
    column.SetChildControl(true, false);
    column.SetChildForceExpand(true, false);
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::Unconstrained,
                                                           engine::ContentSizeFitter::FitMode::PreferredSize);
    return content;
}

}  // namespace game::style
