#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and gates a subtree. Effective values combine every group from an object up to
// the root (alpha multiplies, the flags AND), stopping after a group that ignores its
// parents. interactable gates Selectables; blocksRaycasts off lets the pointer pass through.
class CanvasGroup : public Component {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& other);
    ~CanvasGroup() override;

    float alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on);
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on);

    static float EffectiveAlpha(const GameObject& go);
    static bool IsInteractable(const GameObject& go);
    static bool BlocksRaycasts(const GameObject& go);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
