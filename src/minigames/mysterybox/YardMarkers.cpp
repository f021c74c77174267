/*
 * Shows the drive's progress on the field by switching and colouring the yard markers, and places
 * the zone markers for safe and jackpot yards. Yards count down towards the goal line, so those
 * behind the ball have the higher numbers. ChangeLevel repaints the whole row from the current
 * yard, keeping only the dots' colours from earlier calls.
 */
#include "src/minigames/mysterybox/YardMarkers.h"

#include "src/ui/Theme.h"

namespace game {

namespace {

bool HasLabel(int yard) { return yard % 5 == 0; }
bool IsYard(int yard) { return yard >= 0 && yard < YardMarkers::YARDS; }
// 30 units per yard: the goal line is at 736 and the 50 at 736 - 1500 = -764.
float MarkerY(int yard) { return 736 - 30.0f * static_cast<float>(yard); }

}  // namespace

float YardMarkers::Y(int yard) const {
    if (IsYard(yard)) {
        const auto index = static_cast<std::size_t>(yard);
        if (dots[index]) return dots[index]->transform().anchoredPosition().y;
        if (labels[index]) return labels[index]->transform().anchoredPosition().y;
    }
    // Also serves numbers outside 0 to 50, which must not index the arrays.
    return MarkerY(yard);
}

void YardMarkers::SetSafeAndJackpotAreas(const std::vector<MysteryLevel>& levels) {
    // Hides every zone first, since this game may use fewer than the last one.
    for (auto* zones : {&safeZones, &jackpotZones})
        for (auto& zone : *zones)
            if (zone) zone->SetActive(false);
    std::size_t safe = 0, jackpot = 0;
    for (const MysteryLevel& level : levels) {
        const bool isSafe = level.type == static_cast<int>(MysteryYardType::Safe);
        if (!isSafe && level.type != static_cast<int>(MysteryYardType::Jackpot)) continue;
        auto& zones = isSafe ? safeZones : jackpotZones;
        std::size_t& next = isSafe ? safe : jackpot;
        if (next >= zones.size()) continue;
        if (auto& zone = zones[next++]; zone) {
            zone->transform().SetAnchoredPosition({0, MarkerY(level.no)});
            zone->SetActive(true);
        }
    }
}

void YardMarkers::ChangeLevel(int left, int current) {
    // Recoloured here because the loops below only show or hide dots.
    if (IsYard(left) && !HasLabel(left) && dots[static_cast<std::size_t>(left)]) dots[static_cast<std::size_t>(left)]->SetColor(Theme::Accent);
    for (int yard = 0; yard < YARDS; ++yard) {
        const auto index = static_cast<std::size_t>(yard);
        if (dots[index]) dots[index]->gameObject().SetActive(false);
        if (labels[index]) labels[index]->SetColor(Theme::Text);
    }
    // With no valid current yard the board stays cleared: no dots, plain labels.
    if (!IsYard(current)) return;
    // At yard 37 this shows the dots from 37 up and accents the labels 40, 45 and 50.
    for (int yard = current; yard < YARDS; ++yard) {
        const auto index = static_cast<std::size_t>(yard);
        if (dots[index]) dots[index]->gameObject().SetActive(true);
        if (labels[index] && yard != current) labels[index]->SetColor(Theme::Accent);
    }
    if (auto& dot = dots[static_cast<std::size_t>(current)]; dot) dot->SetColor(Theme::Text);
}

}  // namespace game
