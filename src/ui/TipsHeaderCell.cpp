#include "src/ui/TipsHeaderCell.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cctype>

namespace game {

void TipsHeaderCell::Start() {
    if (!rectTrans) rectTrans = &gameObject().transform();
    const engine::Vector2 at = rectTrans->anchoredPosition();
    rectTrans->SetAnchoredPosition({at.x, at.y - DROP});
}

void TipsHeaderCell::SetData(const std::string& title) {
    std::string upper = title;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (middletTitleText) middletTitleText->SetText(std::move(upper));
}

}  // namespace game
