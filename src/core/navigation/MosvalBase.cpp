/*
 * Applies the VIP or regular skin and fades between the two. Start reads the status once and sets
 * the skin without animation; ConvertToVIP is the entry point for later changes and hands an
 * animated one to FadeUpdate. The task id in _fade is shared by both, so that one cross-fade at a
 * time writes the image alphas.
 */
#include "src/core/navigation/MosvalBase.h"

#include "src/core/navigation/NavigationServices.h"

#include "engine/time/Time.h"

namespace game {

void MosvalBase::Start() {
    BaseView::Start();
    const auto& vip = NavigationServices::Current().isUserVIPEnabled;
    // Without the VIP service the user counts as regular.
    isVIPEnabled = vip && vip();
    ConvertToVIP(isVIPEnabled, false);
}

void MosvalBase::ConvertToVIP(bool enable, bool playAnimation) {
    // A cross-fade still under way would paint over the skin set here.
    if (_fade) engine::StopCoroutine(_fade);
    _fade = 0;
    isVIPEnabled = enable;
    // The alpha to start from, which is the final one only without animation. Enabling at once
    // gives 1; enabling with animation gives 0, the regular look, and the fade then climbs to 1.
    // Disabling mirrors this with 0 and 1.
    const float vipAlpha = (enable != playAnimation) ? 1.0f : 0.0f;
    for (const auto& image : vipImages) SetImage(image, vipAlpha);
    for (const auto& image : regularImages) SetImage(image, 1 - vipAlpha);
    for (const auto& text : vipText)
        if (text) text->SetColor(enable ? vipColor : regColor);
    if (!replaceImages.empty() && !regularTextures.empty()) {
        const auto& sources = enable ? vipTextures : regularTextures;
        for (std::size_t i = 0; i < replaceImages.size(); ++i) {
            // The source lists may be shorter than replaceImages or have gaps; such an image keeps
            // the sprite it has.
            if (!replaceImages[i] || i >= sources.size() || !sources[i]) continue;
            replaceImages[i]->SetSprite(sources[i]->sprite());
        }
    }
    if (playAnimation) FadeUpdate(isVIPEnabled);
}

void MosvalBase::FadeUpdate(bool enable) {
    if (vipImages.empty() || regularImages.empty()) return;
    if (_fade) engine::StopCoroutine(_fade);
    _fade = engine::StartCoroutine(*this, enable ? VIPFadeEnable(speed) : VIPFadeDisable(speed));
}

engine::Task MosvalBase::VIPFadeEnable(float fadeSpeed) {
    if (vipImages.empty() || regularImages.empty()) co_return;
    float alpha = 0;
    while (true) {
        alpha += engine::Time::deltaTime() * fadeSpeed;
        SetCrossFade(alpha);
        // Tested after the alpha is applied, so the last step is drawn too, clamped to exactly 1.
        // At the default speed of 0.2 the fade takes about five seconds.
        if (alpha >= 1) break;
        co_await engine::NextFrame{};
    }
}

engine::Task MosvalBase::VIPFadeDisable(float fadeSpeed) {
    if (vipImages.empty() || regularImages.empty()) co_return;
    float alpha = 1;
    while (true) {
        alpha -= engine::Time::deltaTime() * fadeSpeed;
        SetCrossFade(alpha);
        if (alpha <= 0) break;
        co_await engine::NextFrame{};
    }
}

void MosvalBase::OnVIPStatusChanged(bool) {}

void MosvalBase::SetCrossFade(float vipAlpha) {
    const float alpha = engine::math::Clamp01(vipAlpha);
    for (std::size_t i = 0; i < vipImages.size(); ++i) {
        if (vipImages[i]) {
            engine::Color c = vipImages[i]->color();
            c.a = alpha;
            vipImages[i]->SetColor(c);
        }
        if (i < regularImages.size() && regularImages[i]) {
            engine::Color c = regularImages[i]->color();
            c.a = 1 - alpha;
            regularImages[i]->SetColor(c);
        }
    }
}

void MosvalBase::SetImage(const engine::Ref<engine::Image>& image, float alpha) {
    if (!image) return;
    // Both skins' images stay enabled and alpha alone decides which is seen, as the cross-fade
    // needs.
    image->SetEnabled(true);
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

}  // namespace game
