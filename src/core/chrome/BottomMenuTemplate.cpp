/*
 * Builds the bottom bar from the TABS table, with one equally wide button per tab that holds an
 * icon, a label and a mark. BottomMenuView receives the taps and switches the marks on and off,
 * while TabHighlight reads the marks in LateUpdate and restyles the tabs. The enabled state of a
 * mark is the only thing that passes between the two.
 */
#include "src/core/chrome/BottomMenuView.h"
#include "src/core/chrome/ChromeTemplates.h"
#include "src/ui/Theme.h"
#include "src/ui/art/Art.h"
#include "src/ui/art/TabIcons.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/LayoutIntent.h"

#include <array>
#include <string>

namespace game {

namespace {

struct TabLook {
    const char* name;   // the tab's object name
    const char* label;  // what it reads
    engine::VectorArtPtr (*art)();
};

// A row's position is the index given to TapAction, so the order must match BOTTOM_MENU_VIEW_TABS
// in BottomMenuView.cpp; index 1 is the store in both.
constexpr std::array<TabLook, BottomMenuView::TAB_COUNT> TABS = {{
    {"Home", "HOME", art::HomeIcon},
    {"Store", "STORE", art::StoreIcon},
    {"Collection", "ALBUM", art::AlbumIcon},
    {"Social", "SOCIAL", art::SocialIcon},
    {"News", "NEWS", art::NewsIcon},
}};

constexpr float LABEL_HEIGHT = 48;

// Makes a separate sprite on each call, with just a rect and a name; no texture is set here.
std::shared_ptr<engine::Sprite> IconSprite(std::string name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, 120, 120};
    sprite->name = std::move(name);
    return sprite;
}

// Raises and colours the tab whose active mark the menu has switched on.
class TabHighlight : public engine::Behaviour {
public:
    struct Tab {
        engine::Ref<engine::Image> face;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Image> mark;
        // Starting at -1 matches neither state, so the first LateUpdate styles the tab whether it
        // is active or not.
        int shown = -1;  // the state last drawn: 1 active, 0 not, -1 not yet
    };
    std::vector<Tab> tabs;

protected:
    void LateUpdate() override {
        for (Tab& tab : tabs) {
            if (!tab.face || !tab.label || !tab.mark) continue;
            const int active = tab.mark->enabled() ? 1 : 0;
            // The mark is polled every frame, but colours and position are written only when its
            // state has changed.
            if (active == tab.shown) continue;
            tab.shown = active;
            const engine::Color colour = active ? Theme::Primary : Theme::TextMuted;
            tab.face->SetColor(colour);
            tab.label->SetColor(colour);
            // The face sits on the button object itself, so the label and the mark, being its
            // children, move with it. Zero is the position the button was built with.
            tab.face->transform().SetAnchoredPosition({0, active ? Theme::TabRaise : 0});
        }
    }
};

}  // namespace

BottomMenuView& BuildBottomMenu(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& bar = b.Image(parent, "BottomMenu", Theme::Surface, engine::BottomBand(Theme::BottomBarHeight));
    bar.SetShadow({Theme::ShadowColour, {0, Theme::ShadowDrop}, Theme::ShadowBlur});
    auto& menu = bar.gameObject();
    engine::DeclareLayoutRole(menu, engine::LayoutIntent::Role::Chrome);
    auto& view = menu.AddComponent<BottomMenuView>();
    auto& highlight = menu.AddComponent<TabHighlight>();
    const engine::Ref<BottomMenuView> self(&view);
    constexpr float WIDTH = 1.0f / BottomMenuView::TAB_COUNT;
    for (int i = 0; i < BottomMenuView::TAB_COUNT; ++i) {
        const TabLook& look = TABS[static_cast<std::size_t>(i)];
        const std::string name = look.name;
        // With five tabs WIDTH is 0.2, so tab 3 spans 0.6 to 0.8 of the bar.
        const float from = WIDTH * static_cast<float>(i);
        auto& tab = b.Button(menu, name, "", engine::Anchored({from, 0}, {from + WIDTH, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -24}));
        auto* face = tab.gameObject().GetComponent<engine::Image>();
        face->SetArt(look.art());
        face->SetPreserveAspect(true);
        face->SetColor(Theme::TextMuted);
        // The index is captured by value because the tap comes long after the loop variable has
        // gone.
        tab.onClick.Add([self, i] { if (self) self->TapAction(i); });
        auto* label = tab.gameObject().FindChild("Text")->GetComponent<engine::Text>();
        Theme::Apply(*label, FontRole::Caption);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        label->SetText(look.label);
        engine::ApplyLayout(label->transform(), engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, Theme::SpaceXS}, {0, LABEL_HEIGHT}));
        // The active tab's mark: a short bar along its top.
        auto& active = b.Image(tab.gameObject(), "ActiveIcon", engine::Color::White(), engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {72, 12}));
        active.SetArt(art::Dot(), {Theme::Primary});
        active.SetRaycastTarget(false);
        // Marks start switched off; the view turns one on in OnSceneLoaded or SwitchModule.
        active.SetEnabled(false);
        // The view's three lists and highlight.tabs are filled in the same pass, so one index
        // means the same tab in all of them.
        view.menuActiveIcons.emplace_back(&active);
        view.regMenuIcons.push_back(IconSprite(name + "Icon"));
        view.vipMenuIcons.push_back(IconSprite(name + "IconVIP"));
        highlight.tabs.push_back({face, label, &active});
    }
    return view;
}

}  // namespace game
