#pragma once

#include "src/core/navigation/AlertModel.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// A modal dialog: title, text (scrolling when long), one or two buttons and an optional icon.
// Every reference may be missing on a template; the step that uses it is then skipped.
class AlertView : public engine::Behaviour {
public:
    // Fills the dialog from the model, texts upper-cased.
    void SetData(std::shared_ptr<const AlertModel> model);
    // Bound to the buttons: the callback with false (left) or true (right), then the close.
    void LeftButtonAction();
    void RightButtonAction();

    const AlertModel* model() const { return _model.get(); }
    // The title, text and button labels as shown.
    const std::string& ShownTitle() const { return _shownTitle; }
    const std::string& ShownText() const { return _shownText; }
    const std::vector<std::string>& ShownButtons() const { return _shownButtons; }

    // Set by the template.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> scrollDescriptionText;
    engine::Ref<engine::Text> leftButtonText;
    engine::Ref<engine::Text> rightButtonText;
    engine::Ref<engine::GameObject> leftButtonObject;
    engine::Ref<engine::GameObject> rightButtonObject;
    std::shared_ptr<engine::Sprite> singleButtonImage;
    std::shared_ptr<engine::Sprite> doubleButtonImage;
    engine::Ref<engine::GameObject> descriptionTextObject;
    engine::Ref<engine::GameObject> descriptionScrollView;
    engine::Ref<engine::Image> icon;

private:
    void ButtonAction(bool right);
    void SetButtons(const AlertModel& model);
    void ShowIcon(const std::string& imagePath);

    std::shared_ptr<const AlertModel> _model;
    std::string _shownTitle;
    std::string _shownText;
    std::vector<std::string> _shownButtons;
    bool _closing = false;
};

// Upper-cases Latin letters (ASCII and Latin-1), the way dialogs show their texts, leaving
// rich-text tags as they are. Not ToUpper: a dialog's text may hold accents and tags, a name not.
std::string AlertUpperCase(const std::string& text);

}  // namespace game
