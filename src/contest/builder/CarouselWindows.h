#pragma once

namespace game {

// The position carousel's marker windows: a label whose centre lies strictly between the left
// and right markers is in the centre window (the chosen one); between a marker and the second
// marker beyond it, in a neighbour window; anywhere else, outside. The markers stand half a
// label and one and a half labels from the middle.
enum class CarouselWindow { Centre, Neighbour, Outside };

// offset: the label's centre less the carousel's middle, in the same units as labelWidth.
constexpr CarouselWindow WindowOf(float offset, float labelWidth) {
    const float distance = offset < 0 ? -offset : offset;
    if (distance < labelWidth / 2) return CarouselWindow::Centre;
    if (distance <= labelWidth * 1.5f) return CarouselWindow::Neighbour;
    return CarouselWindow::Outside;
}

}  // namespace game
