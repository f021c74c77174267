#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// One question of the FAQ list.
struct FAQDataModel {
    std::string question;
    std::string answer;
};

// One FAQ row: the question, and its answer opened and closed by the row's button; the row
// grows by the answer's height while it is open.
class FAQCellItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Settings/FAQCell";
    static constexpr float QUESTION_MARGIN = 20;  // below the question
    static constexpr float ANSWER_MARGIN = 10;    // below the answer

    void Load(const FAQDataModel& item);
    // Opens or closes the answer; the row's height follows a frame later.
    void ButtonAction();

    engine::Ref<engine::Text> questionText;  // set by the template
    engine::Ref<engine::Text> answerText;
    engine::Ref<engine::LayoutElement> layoutElement;
    engine::Ref<engine::GameObject> answer_rectTrans;
    engine::Ref<engine::Text> buttonImage;  // the button's glyph
    std::string onEnableSprite;             // glyph while closed
    std::string onDisableSprite;            // glyph while open
    bool isButtonClicked = false;
    FAQDataModel model;

private:
    engine::Task SetView();
    engine::Task Resize(bool opening);
    // The text's height at its box's width, its box set to it.
    static float FitHeight(engine::Text& text);
};

}  // namespace game
