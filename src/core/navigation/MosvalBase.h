#pragma once

#include "src/core/navigation/BaseView.h"

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

// A screen whose skin follows the user's VIP status: VIP and regular art cross-fade, texts
// are recoloured and some sprites swapped.
class MosvalBase : public BaseView {
public:
    // Applies the skin; with playAnimation the art starts from the other skin and cross-fades.
    void ConvertToVIP(bool enable, bool playAnimation);
    // Starts the cross-fade towards enable, when both image lists are set.
    void FadeUpdate(bool enable);
    // Cross-fade at fadeSpeed alpha per second, from regular to VIP and back.
    engine::Task VIPFadeEnable(float fadeSpeed);
    engine::Task VIPFadeDisable(float fadeSpeed);
    // Screens override it to lay out their VIP-only parts.
    virtual void OnVIPStatusChanged(bool isVIPEnabled);

    bool isVIPEnabled = false;
    // Parallel lists: entry i of one cross-fades with entry i of the other.
    std::vector<engine::Ref<engine::Image>> vipImages;
    std::vector<engine::Ref<engine::Image>> regularImages;
    std::vector<engine::Ref<engine::Text>> vipText;
    // Images whose sprite the skin swaps, taken from the same index of the two source lists.
    std::vector<engine::Ref<engine::Image>> replaceImages;
    std::vector<engine::Ref<engine::Image>> vipTextures;
    std::vector<engine::Ref<engine::Image>> regularTextures;
    float speed = 0.2f;
    engine::Color vipColor = engine::Color::FromBytes(83, 34, 1, 255);
    engine::Color regColor = engine::Color::FromBytes(56, 60, 67, 255);

protected:
    void Start() override;

private:
    // One step of the cross-fade: VIP image i at vipAlpha, regular image i at 1 - vipAlpha.
    void SetCrossFade(float vipAlpha);
    static void SetImage(const engine::Ref<engine::Image>& image, float alpha);

    engine::TaskId _fade = 0;
};

}  // namespace game
