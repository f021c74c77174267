#include "src/minigames/mysterybox/YardMarkers.h"

#include "src/ui/Theme.h"

namespace game {

namespace {

bool HasLabel(int yard) { return yard % 5 == 0; }
bool IsYard(int yard) { return yard >= 0 && yard < YardMarkers::YARDS; }

}  // namespace

float YardMarkers::Y(int yard) const {
    if (IsYard(yard)) {
        const auto index = static_cast<std::size_t>(yard);
        if (dots[index]) return dots[index]->transform().anchoredPosition().y;
        if (labels[index]) return labels[index]->transform().anchoredPosition().y;
    }
    return 736 - 30.0f * static_cast<float>(yard);
}

void YardMarkers::ChangeLevel(int left, int current) {
    if (IsYard(left) && !HasLabel(left) && dots[static_cast<std::size_t>(left)]) dots[static_cast<std::size_t>(left)]->SetColor(Theme::Accent);
    for (int yard = 0; yard < YARDS; ++yard) {
        const auto index = static_cast<std::size_t>(yard);
        if (dots[index]) dots[index]->gameObject().SetActive(false);
        if (labels[index]) labels[index]->SetColor(Theme::Text);
    }
    if (!IsYard(current)) return;
    for (int yard = current; yard < YARDS; ++yard) {
        const auto index = static_cast<std::size_t>(yard);
        if (dots[index]) dots[index]->gameObject().SetActive(true);
        if (labels[index] && yard != current) labels[index]->SetColor(Theme::Accent);
    }
    if (auto& dot = dots[static_cast<std::size_t>(current)]; dot) dot->SetColor(Theme::Text);
}

}  // namespace game
