#pragma once

#include "src/platform/PlaySoundManager.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/media/Texture.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/NotCopied.h"

#include <memory>
#include <vector>

namespace game {

// A horizontal pager over count pages laid side by side in a dragged panel: a drag past
// changeValue moves one page, the panel then glides there, and the dots show the page.
// Sits beside the panel's scroll view, whose drag events it shares.
class PageScroll : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    static constexpr float GLIDE_SPEED = 15;

    void OnPageSelect(int index);
    void Animate(int index);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // The page a drag that ended at x positionX leads to from currentPage, before clamping.
    static int TargetPage(float positionX, int currentPage, int pageDistance, int changeValue);
    // Moves panel's anchored x toward targetX by the part frame time x speed (at most all) of the rest.
    static engine::Task Glide(engine::Ref<engine::RectTransform> panel, float targetX, float speed);

    engine::Ref<engine::RectTransform> panel;
    int count = 0;
    int currentPage = 0;
    std::vector<engine::Ref<engine::Image>> pageDots;
    std::shared_ptr<engine::Sprite> selectedSprite;
    std::shared_ptr<engine::Sprite> unSelectedSprite;
    bool dragging = false;
    int changeValue = 40;
    int pageDistance = 1536;
    float positionX = 0;
    PlaySoundManager* soundManager = nullptr;  // the hub's player; silent when unset

protected:
    void Update() override;
    void OnDisable() override;

private:
    void StartGlide();
    void StopGlide();

    engine::detail::NotCopied<engine::TaskId> _glide;
};

}  // namespace game
