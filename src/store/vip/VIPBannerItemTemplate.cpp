/*
 * Builds the VIP page of the banner strip in code and registers the builder under a template name.
 * The page is a panel holding a card, and the card holds the emblem with the title and the time to
 * its right. The time label starts empty: the page's VIPBannerTimerView fills it once it is
 * enabled.
 */
#include "src/store/vip/VIPBannerItemTemplate.h"

#include "src/core/seams/SharedTemplates.h"
#include "src/store/vip/VIPBannerTimerView.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// A page of the home's banner strip: the VIP emblem, the title and the time left.
constexpr float PAGE_WIDTH = HomeTemplates::BANNER_PAGE_WIDTH;
constexpr float PAGE_HEIGHT = HomeTemplates::BANNER_PAGE_HEIGHT;
constexpr float EMBLEM_SIDE = 360;

engine::GameObject& BuildVIPBannerItem(engine::TemplateBuilder& b) {
    auto& root = b.Panel("VipItem", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {PAGE_WIDTH, PAGE_HEIGHT}));
    auto& card = b.Image(root, "Background", Theme::Surface, engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-48, 0}));
    style::Panel(card);
    auto& panel = card.gameObject();
    b.Image(panel, "Emblem", engine::Color::White(),
            engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceL, 0}, {EMBLEM_SIDE, EMBLEM_SIDE}))
        .SetArt(art::Emblem());
    // The text starts after a gap, the emblem and a second gap: a SpaceL of 20 would give 400.
    // Both labels subtract this and one more SpaceL from their width, which keeps the same gap on
    // the right.
    const float textLeft = Theme::SpaceL * 2 + EMBLEM_SIDE;
    style::Label(b.Text(panel, "TitleText", "VIP ACCESS",
                        engine::Anchored({0, 0.5f}, {1, 1}, {0, 0}, {textLeft, 0}, {-textLeft - Theme::SpaceL, -Theme::SpaceL})),
                 FontRole::Title);
    auto& timer = root.AddComponent<VIPBannerTimerView>();
    // The view sits on the root but writes to a label inside the card, so it has to be given the
    // label here.
    timer.timerText = &b.Text(panel, "TimerText", "",
                              engine::Anchored({0, 0}, {1, 0.5f}, {0, 1}, {textLeft, 0}, {-textLeft - Theme::SpaceL, -Theme::SpaceL}));
    style::Label(*timer.timerText, FontRole::Heading);
    return root;
}

}  // namespace

void RegisterVIPBannerItemTemplate() { engine::Resources::RegisterTemplate(StoreTemplates::VIP_ITEM, BuildVIPBannerItem); }

}  // namespace game
