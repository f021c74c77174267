#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class InputField;
class ScrollRect;
}  // namespace engine

namespace game {

// Keeps a chat panel's list usable while the on-screen keyboard is up: the list gives up a
// share of its height while the message field is edited, gets it back afterwards, and each
// time shows its newest message half a second later.
class CommunityChat : public engine::Behaviour {
public:
    void CancelMsgBtnAction();

    engine::Ref<engine::ScrollRect> scrollrect;  // set by the template
    engine::Ref<engine::InputField> msg;
    float decScrollContent = 0.15f;
    engine::Vector2 scrollViewSize{};
    bool once = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Task setToLastMsg();
};

}  // namespace game
