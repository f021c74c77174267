#include "src/core/chrome/BottomMenuView.h"
#include "src/core/chrome/ChromeTemplates.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

#include <array>
#include <string>

namespace game {

namespace {

constexpr engine::Color MENU_COLOUR = engine::Color::FromBytes(20, 32, 60);
constexpr engine::Color TAB_COLOUR = engine::Color::FromBytes(56, 72, 108);
constexpr engine::Color ACTIVE_COLOUR = engine::Color::FromBytes(250, 190, 40);

// The tabs' object names; the tabs show icons only.
constexpr std::array<const char*, BottomMenuView::TAB_COUNT> TABS = {"Home", "Store", "Collection", "Social", "News"};

std::shared_ptr<engine::Sprite> IconSprite(std::string name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, 120, 120};
    sprite->name = std::move(name);
    return sprite;
}

}  // namespace

BottomMenuView& BuildBottomMenu(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& menu = b.Image(parent, "BottomMenu", MENU_COLOUR, engine::BottomBand(200)).gameObject();
    auto& view = menu.AddComponent<BottomMenuView>();
    const engine::Ref<BottomMenuView> self(&view);
    constexpr float WIDTH = 1.0f / BottomMenuView::TAB_COUNT;
    for (int i = 0; i < BottomMenuView::TAB_COUNT; ++i) {
        const std::string name = TABS[static_cast<std::size_t>(i)];
        const float from = WIDTH * static_cast<float>(i);
        auto& tab = b.Button(menu, name, "", engine::Anchored({from, 0}, {from + WIDTH, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -24}));
        tab.gameObject().GetComponent<engine::Image>()->SetColor(TAB_COLOUR);
        tab.onClick.Add([self, i] { if (self) self->TapAction(i); });
        auto& active = b.Image(tab.gameObject(), "ActiveIcon", ACTIVE_COLOUR, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -6}, {60, 12}));
        active.SetRaycastTarget(false);
        active.SetEnabled(false);
        view.menuActiveIcons.emplace_back(&active);
        view.regMenuIcons.push_back(IconSprite(name + "Icon"));
        view.vipMenuIcons.push_back(IconSprite(name + "IconVIP"));
    }
    return view;
}

}  // namespace game
