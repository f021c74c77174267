#pragma once

#include "src/ui/InfinitePageScroll.h"

namespace game {

// The home banners' pager: it advances by itself first after 7 s, then every 10 s.
class AdsInfinitePageScroll : public InfinitePageScroll {
public:
    static constexpr float FIRST_AUTO_SECONDS = 7;
    static constexpr float AUTO_SECONDS = 10;

    void EnableAutoScroll();
    // The base's marking, and the marked dot drawn in the accent colour.
    void Animate(int index) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace game
