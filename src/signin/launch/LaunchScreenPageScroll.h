#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/Texture.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace game {

// The login banners' carousel: every 3 seconds it slides one page on, back and forth
// between the first and the last page, and marks the dot of the page shown.
class LaunchScreenPageScroll : public engine::Behaviour {
public:
    static constexpr float FIRST_STEP_SECONDS = 2.0f;
    static constexpr float STEP_SECONDS = 3.0f;
    static constexpr float SLIDE_SPEED = 5.0f;

    // One automatic step.
    void UpdateBanner();
    // Slides to the page and marks its dot.
    void OnPageSelect(int index);
    // Marks the dot of index as current.
    void Animate(int index);
    // The slide of the strip to currentPage; speed is the share of the way covered per second.
    engine::Task LerpWithSpeed(float speed);

    // Set by the template and the launch screen.
    engine::Ref<engine::GameObject> panel;  // the strip that slides
    int count = 0;
    int currentPage = 0;
    int previousPage = 0;
    std::vector<engine::Ref<engine::Image>> pageDots;
    std::shared_ptr<engine::Sprite> selectedSprite;
    std::shared_ptr<engine::Sprite> unSelectedSprite;
    int pageDistance = 1536;
    bool mIncrement = true;  // forward

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TaskId _slide = 0;
};

}  // namespace game
