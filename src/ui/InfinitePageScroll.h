#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/media/Texture.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/NotCopied.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// A pager without an end on the right: pages wrap by moving the leftmost child behind the
// rightmost (and back), it advances by itself after the user lets go (first after 10 s, then
// every 5 s), and the dots show the page modulo totalCount. The banner strips derive from it.
class InfinitePageScroll : public engine::Behaviour, public engine::IBeginDragHandler,
                           public engine::IDragHandler, public engine::IEndDragHandler {
public:
    static constexpr float GLIDE_SPEED = 10;
    static constexpr float ITEM_SHIFT = 1536;  // whatever pageDistance is
    static constexpr float FIRST_ADVANCE_SECONDS = 10;
    static constexpr float ADVANCE_SECONDS = 5;
    static inline const std::string CHANGE_PAGE = "ChangePage";

    // Advances one page unless a drag is under way (the repeating call "ChangePage").
    void ChangePage();
    void ChangeItems(bool isLeftMoving);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;

    virtual void OnPageSelect(int index);
    virtual void Animate(int index);

    engine::Ref<engine::RectTransform> panel;
    int currentPage = 0;
    std::vector<engine::Ref<engine::Image>> pageDots;
    std::shared_ptr<engine::Sprite> selectedSprite;
    std::shared_ptr<engine::Sprite> unSelectedSprite;
    bool dragging = false;
    float positionX = 0;
    int totalCount = 0;  // distinct items; set by the owner
    int changeValue = 20;
    int pageDistance = 1536;

protected:
    void Update() override;
    void OnDisable() override;
    // Arms the auto-advance: "ChangePage" after 10 s, then every 5 s.
    void StartAutoAdvance();

private:
    void StartGlide();
    void StopGlide();

    engine::detail::NotCopied<engine::TaskId> _glide;
};

}  // namespace game
