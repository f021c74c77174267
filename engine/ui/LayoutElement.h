#pragma once

#include "engine/core/Component.h"

namespace engine {

// Overrides the sizes a layout group reads from an object; a negative value leaves that
// size to the object's other content (its text, image or own layout group).
// ignoreLayout takes the object out of its parent's layout.
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool on);
    float minWidth() const { return _min[0]; }
    float minHeight() const { return _min[1]; }
    float preferredWidth() const { return _preferred[0]; }
    float preferredHeight() const { return _preferred[1]; }
    float flexibleWidth() const { return _flexible[0]; }
    float flexibleHeight() const { return _flexible[1]; }
    void SetMinSize(float width, float height);
    void SetPreferredSize(float width, float height);
    void SetFlexibleSize(float width, float height);

    // By axis: 0 horizontal, 1 vertical.
    float minSize(int axis) const { return _min[axis & 1]; }
    float preferredSize(int axis) const { return _preferred[axis & 1]; }
    float flexibleSize(int axis) const { return _flexible[axis & 1]; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _ignoreLayout = false;
    float _min[2] = {-1, -1};
    float _preferred[2] = {-1, -1};
    float _flexible[2] = {-1, -1};
};

}  // namespace engine
