/*
 * Builds the object tree of the spin-wheel panel in code and registers the builder under the
 * panel's template path. The root gets its backgrounds, the page strip, the refresh timer and then
 * the two wheels, and the references to these parts are handed over by filling fields of the drag
 * handler and the panel component. The panel component has to be added before the wheels, because
 * each wheel's controller keeps a link back to it.
 */
#include "src/home/spin/SpinWheelTemplates.h"

#include "src/home/spin/SpinController.h"
#include "src/home/spin/SpinWheelDragHandler.h"
#include "src/home/spin/SpinWheelPanel.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float PAGE_WIDTH = 1080;
constexpr float PAGE_SPACING = 40;
constexpr float PAGES_TOP = 200;  // below the top bar

// The strip of the page swipe: the VIP page first, the regular page second.
void BuildPages(engine::TemplateBuilder& b, engine::GameObject& root, SpinWheelDragHandler& drag) {
    auto& pages = b.Panel(root, "Pages", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -PAGES_TOP}, {0, 120}));
    // Two pages and the gap between them make the strip 2 x 1080 + 40 = 2200 wide. One page step
    // is 1080 + 40 = 1120, so a change to the width or spacing must reach both this size and the
    // grid below.
    auto& content = b.Panel(pages, "Content", engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {2 * PAGE_WIDTH + PAGE_SPACING, 0}));
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({PAGE_WIDTH, 120});
    grid.SetSpacing({PAGE_SPACING, 0});
    style::Label(b.Text(content, "VipPage", "VIP WHEEL", engine::Centered(PAGE_WIDTH, 120)), FontRole::Title);
    style::Label(b.Text(content, "RegularPage", "SPIN WHEEL", engine::Centered(PAGE_WIDTH, 120)), FontRole::Title);
    drag.mSpinWheelContentTrans = &content;
    drag.mSpinWheelLayoutGroup = &grid;
}

engine::GameObject& BuildSpinWheelPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("SpinWheelPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);  // blocks the home screen below
    auto& regularBg = b.Image(root, "RegularBG", Theme::Surface, engine::Stretch());
    auto& vipBg = b.Image(root, "VIPBG", Theme::Vip, engine::Stretch());
    auto& drag = root.AddComponent<SpinWheelDragHandler>();
    drag.mRegularBG = &regularBg.gameObject();
    drag.mVIPBG = &vipBg.gameObject();
    BuildPages(b, root, drag);
    // The top edge lies 200 + 130 = 330 below the panel's top. The page strip ends at 200 + 120 =
    // 320, which leaves a gap of 10.
    auto& timer = b.Image(root, "Timer", Theme::SurfaceRaised, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -PAGES_TOP - 130}, {560, 96}));
    style::Pill(timer);
    style::Label(b.Text(timer.gameObject(), "Caption", "FREE SPINS IN", engine::Anchored({0, 0}, {0.55f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})),
                 FontRole::Caption);
    auto& label = b.Text(timer.gameObject(), "TimerText", "00:00", engine::Anchored({0.55f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
    style::Label(label, FontRole::Number);
    auto& panel = root.AddComponent<SpinWheelPanel>();
    panel.mTimer = &timer.gameObject();
    panel.mWheelRefreshTimer = &label;
    auto& normal = spinwheelui::BuildWheel(b, root, panel, false);
    auto& vip = spinwheelui::BuildWheel(b, root, panel, true);
    // BuildWheel returns the wheel's root, the object that carries the SpinController, so the
    // lookup finds it there.
    panel.mWheelNormal = normal.GetComponent<SpinController>();
    panel.mWheelVIP = vip.GetComponent<SpinController>();
    return root;
}

}  // namespace

void RegisterSpinWheelTemplates() {
    engine::Resources::RegisterTemplate(SpinWheelPanel::TEMPLATE_PATH, BuildSpinWheelPanel);
    spinwheelui::RegisterPopUpTemplates();
}

}  // namespace game
