#pragma once

#include "src/core/routing/BackKey.h"
#include "src/model/PackDetail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

// The opening of a bought box: the screen takes no input while it runs; at its end the box
// grants its VIP time, runs its callback once, gives the screen back and goes. The back key
// does nothing meanwhile.
class Box : public BackKeyHold<BackRow::BoxOpening> {
public:
    static constexpr const char* PATH = "Prefabs/Store/Box";
    // The opening ends by this time even when nothing else ends it.
    static constexpr float TIME_LIMIT_SECONDS = 4;
    static constexpr float REMOVE_SECONDS = 3;

    void SetView(const std::vector<PackDetail>& packs, const std::string& color, int expireTime,
                 std::shared_ptr<engine::Sprite> box_image);
    void DestroyBox();

    engine::Ref<engine::Image> topMesh, bottomMesh;  // the lid and the base; set by the template
    engine::Ref<engine::Text> packCountText;          // set by the template
    int remaingPacks = 0;
    std::function<void()> mCallBack;

private:
    void SetCanvasesInteractable(bool on) const;

    int _expireTime = 0;
    bool _ended = false;
};

void RegisterBoxTemplate();

}  // namespace game
