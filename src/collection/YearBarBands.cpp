/*
 * Sorts a label into a band by its world x against the markers, then scales and colours it to
 * match; YearBar calls the two in that order.
 */
#include "src/collection/YearBarBands.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Text.h"

namespace game {

// With markers at -280, -92, 92 and 280, an x of 0 is Middle, 185 is Near and 370 is Far. The
// bounds are strict. Middle needs only the inner pair of markers; Near needs all four.
YearBarBands::Band YearBarBands::Of(float x) const {
    if (!m_LeftPosition || !m_RightPosition) return Band::Far;
    const float left = m_LeftPosition->position().x, right = m_RightPosition->position().x;
    if (x > left && x < right) return Band::Middle;
    if (!m_SecondLeftPosition || !m_SecondRightPosition) return Band::Far;
    const bool nearLeft = x > m_SecondLeftPosition->position().x && x < left;
    const bool nearRight = x > right && x < m_SecondRightPosition->position().x;
    return nearLeft || nearRight ? Band::Near : Band::Far;
}

void YearBarBands::Style(engine::RectTransform& label, engine::Text* text, Band band, const Look& look) {
    const engine::Vector2 scale = band == Band::Middle ? look.selectedValue
                                  : band == Band::Near ? look.hideValue
                                                       : look.secondHideValue;
    engine::Tweens::Scale(label, {scale.x, scale.y, 1}, look.duration);
    if (!text) return;
    text->SetColor(band == Band::Middle ? engine::Color::White()
                   : band == Band::Near ? look.firstHideColor
                                        : look.secondHideColor);
}

}  // namespace game
