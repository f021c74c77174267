/*
 * Fills one FAQ row and changes its height as the answer is opened and closed. Load keeps the
 * texts and SetView shows them over two frames, giving the layout element its closed height.
 * ButtonAction flips isButtonClicked and starts Resize, which adds to or takes from that stored
 * height, so it builds on what SetView left there.
 */
#include "src/home/settings/FAQCellItem.h"

#include "src/core/GameServices.h"

#include "engine/tasks/TaskScheduler.h"

namespace game {

// Texts here are laid out at the canvas's own scale, so the row takes their full heights.
void FAQCellItem::Load(const FAQDataModel& item) {
    model = item;
    engine::StartCoroutine(*this, SetView());
}

engine::Task FAQCellItem::SetView() {
    co_await engine::NextFrame{};
    if (questionText) questionText->SetText(model.question);
    if (answerText) answerText->SetText(model.answer);
    co_await engine::NextFrame{};
    if (questionText && layoutElement) layoutElement->SetPreferredSize(-1, FitHeight(*questionText) + QUESTION_MARGIN);
}

void FAQCellItem::ButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    isButtonClicked = !isButtonClicked;
    if (answer_rectTrans) answer_rectTrans->SetActive(isButtonClicked);
    if (buttonImage) buttonImage->SetText(isButtonClicked ? onDisableSprite : onEnableSprite);
    engine::StartCoroutine(*this, Resize(isButtonClicked));
}

engine::Task FAQCellItem::Resize(bool opening) {
    co_await engine::NextFrame{};
    if (!layoutElement || !answerText) co_return;
    const float answer = FitHeight(*answerText) + ANSWER_MARGIN;
    if (opening && questionText && answer_rectTrans) {
        engine::RectTransform& box = answer_rectTrans->transform();
        box.SetAnchoredPosition({box.anchoredPosition().x, -FitHeight(*questionText)});
    }
    // The height is a running total: a question 60 high gives a closed row of 80, an answer 150
    // high opens it to 240, and closing takes the same 160 off again.
    layoutElement->SetPreferredSize(-1, layoutElement->preferredHeight() + (opening ? answer : -answer));
}

float FAQCellItem::FitHeight(engine::Text& text) {
    const float height = text.preferredHeight();
    engine::RectTransform& box = text.transform();
    box.SetSizeDelta({box.sizeDelta().x, height});
    return height;
}

}  // namespace game
