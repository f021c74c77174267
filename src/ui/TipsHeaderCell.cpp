/*
 * Puts a tips list's title in capitals and, at start, lowers the row.
 */
#include "src/ui/TipsHeaderCell.h"

#include "src/base/TextCase.h"

#include "engine/core/GameObject.h"

namespace game {

void TipsHeaderCell::Start() {
    // A box set by the template wins; otherwise the object's own is moved.
    if (!rectTrans) rectTrans = &gameObject().transform();
    const engine::Vector2 at = rectTrans->anchoredPosition();
    rectTrans->SetAnchoredPosition({at.x, at.y - DROP});
}

void TipsHeaderCell::SetData(const std::string& title) {
    if (middletTitleText) middletTitleText->SetText(ToUpper(title));
}

}  // namespace game
