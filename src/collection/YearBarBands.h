#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The bands of a year bar: the middle strictly between the left and right markers, the near
// bands out to the second markers, the far ones beyond; and the look of a label in each.
struct YearBarBands {
    enum class Band { Middle, Near, Far };

    struct Look {
        engine::Color firstHideColor{1, 1, 1, 0.75f};
        engine::Color secondHideColor{0.5f, 0.5f, 0.5f, 0.6f};
        engine::Vector2 hideValue{0.6f, 0.6f};
        engine::Vector2 secondHideValue{0.5f, 0.5f};
        engine::Vector2 selectedValue{0.7f, 0.7f};
        float duration = 0.15f;
    };

    // Far when the markers are not all there.
    Band Of(float worldX) const;
    // Scales the label's object to its band over the look's duration and colours its text.
    static void Style(engine::RectTransform& label, engine::Text* text, Band band, const Look& look);

    engine::Ref<engine::RectTransform> m_LeftPosition, m_RightPosition, m_SecondLeftPosition, m_SecondRightPosition;
};

}  // namespace game
