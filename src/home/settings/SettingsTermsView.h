#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"

namespace game {

// The terms of service, from which the FAQ list and the privacy policy open in the app.
class TermsOfUseView : public engine::Behaviour {
public:
    // The terms text is laid out at twice its shown size and drawn at half scale, so the
    // scroll content takes half the text box's size.
    static constexpr float TEXT_SCALE = 0.5f;

    // Each pushes its sub-screen.
    void OnFAQAction();
    void OnPrivacyPolicyAction();

    engine::Ref<engine::RectTransform> textTrans;        // set by the template: the terms text's box
    engine::Ref<engine::RectTransform> textParentTrans;  // its scroll content

protected:
    void Start() override;

private:
    // A frame later, once the text box has taken its height.
    engine::Task FitContent();
};

}  // namespace game
