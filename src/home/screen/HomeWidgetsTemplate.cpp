/*
 * Builds four templates in code: the banner strip, a single banner page, the level pop-up and its
 * XP row. A builder creates the nodes first and then hands the parts its view component needs to
 * that component's fields. RegisterHomeWidgetTemplates ties the builders to the paths they are
 * loaded by, so it has to run before those paths are used. Button taps reach their view through a
 * Ref that is tested at the tap.
 */
#include "src/home/screen/HomeTemplate.h"

#include "src/home/screen/AdsInfinitePageScroll.h"
#include "src/home/screen/BannerItem.h"
#include "src/home/screen/HomeBannersView.h"
#include "src/home/screen/HomeView.h"
#include "src/core/seams/SharedTemplates.h"
#include "src/home/screen/LevelInfoView.h"
#include "src/core/navigation/TopPanel.h"
#include "src/ui/GrowingColumn.h"
#include "src/ui/Icons.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutIntent.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Used for both the strip's viewport and the page itself, so that a page fills the viewport's
// height.
constexpr float PAGE_HEIGHT = HomeTemplates::BANNER_PAGE_HEIGHT;
constexpr float STRIP_SCALE = 0.6f;  // a 1,536-wide page nearly fills the phone's width
// The dots are built up front and start hidden, so the row has at most this many to show.
constexpr int MAX_DOTS = 10;

engine::GameObject& BuildBannerAdsPanel(engine::TemplateBuilder& b) {
    // Sits 16 above the bottom bar. The viewport takes PAGE_HEIGHT at the top, and the extra 60
    // leaves a 20 gap above the 40-high band of dots.
    auto& root = b.Panel("BannerAdsPanel", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::BottomBarHeight + 16},
                                                            {HomeBannersView::PAGE_PITCH, PAGE_HEIGHT + 60}));
    // The scale covers the whole strip, so the sizes below are unscaled: a 1,536-wide page takes
    // up about 922 units of the parent.
    root.transform().SetLocalScale({STRIP_SCALE, STRIP_SCALE, 1});
    auto& strip = root.AddComponent<HomeBannersView>();
    auto& viewport = b.Panel(root, "Viewport", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, PAGE_HEIGHT}));
    viewport.AddComponent<engine::RectMask2D>();
    // Starts one page wide. The pivot on the left edge keeps its start in place when the width
    // changes.
    auto& content = b.Panel(viewport, "Content", engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {HomeBannersView::PAGE_PITCH, 0}));
    strip.content = &content;
    // The pages beside the one in view wait behind the mask.
    engine::DeclareLayoutLeeway(content, engine::LayoutIntent::MayLeaveScreen);
    // The pager sits on the fixed viewport but is pointed at the content, which is the part that
    // moves.
    auto& pager = viewport.AddComponent<AdsInfinitePageScroll>();
    pager.panel = &content.transform();
    strip.pageScroll = &pager;
    auto& dots = b.Panel(root, "Dots", engine::BottomBand(40));
    auto& row = dots.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(24);
    // The row leaves the dots' sizes alone: ten dots of 30 with nine gaps of 24 take 516, centred.
    row.SetChildControl(false, false);
    row.SetChildForceExpand(false, false);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    for (int i = 0; i < MAX_DOTS; ++i) {
        auto& dot = b.Image(dots, "Dot" + std::to_string(i), Theme::TextMuted, engine::Centered(30, 30));
        dot.SetArt(art::Dot(), {engine::Color::White()});
        dot.gameObject().SetActive(false);
    }
    strip.dots = &dots;
    return root;
}

engine::GameObject& BuildBannerItem(engine::TemplateBuilder& b) {
    auto& root = b.Panel("BannerItem", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {HomeBannersView::PAGE_PITCH, PAGE_HEIGHT}));
    auto& view = root.AddComponent<BannerItem>();
    const engine::Ref<BannerItem> self(&view);
    // Stretched to the page but 48 narrower, which leaves 24 on each side and so 48 between the
    // buttons of neighbouring pages.
    auto& button = b.Button(root, "BannerButton", "PROMOTION", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-48, 0}));
    style::Panel(*button.gameObject().GetComponent<engine::Image>());
    // This is the label the button brought along, so it can only be looked up once the button is
    // built.
    view.bannerText = button.gameObject().GetComponentInChildren<engine::Text>();
    style::Label(*view.bannerText, FontRole::Title);
    button.onClick.Add([self] { if (self) self->TapAction(); });
    auto& picture = b.Panel(button.gameObject(), "BannerIcon", engine::Stretch());
    // The remote image behaviour draws into this RawImage, so it is added first and handed over
    // below.
    auto& raw = picture.AddComponent<engine::RawImage>();
    view.banner_icon = &picture.AddComponent<RemoteImageBehaviour>();
    view.banner_icon->_RawImage = &raw;
    return root;
}

engine::GameObject& BuildLevelInfoPopUp(engine::TemplateBuilder& b) {
    auto& root = b.Panel("LevelInfoPopUp", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);  // dims and blocks what is under it
    auto& view = root.AddComponent<LevelInfoView>();
    const engine::Ref<LevelInfoView> self(&view);
    auto& card = b.Image(root, "Panel", Theme::Surface, engine::Centered(920, 1240));
    style::Panel(card);
    auto& panel = card.gameObject();
    style::Label(b.Text(panel, "TitleText", "LEVEL", engine::TopBand(120)), FontRole::Heading);
    // Offsets count down from the card's top: the title ends at 120, this line takes 130 to 220,
    // and the XP text takes 230 to 370, with room for its two lines.
    view.nickNameText = &b.Text(panel, "NickNameText", "YOU ARE AT LEVEL", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -130}, {-80, 90}));
    style::Label(*view.nickNameText, FontRole::Body);
    view.xpNeedText = &b.Text(panel, "XpNeedText", "MORE XP", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -230}, {-80, 140}));
    style::Label(*view.xpNeedText, FontRole::Body);
    style::Label(b.Text(panel, "XPListTitle", "EARN XP", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -390}, {0, 70})), FontRole::Heading);
    // The card is 1,240 high, so the list is 1,240 - 660 = 580 high. Moved down 130 from the
    // centre, it runs from 460 to 1,040 below the top: directly under its title (390 + 70) and 50
    // above the close button, whose top is at 1,090.
    auto& list = b.ScrollList(panel, "XPList", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -130}, {-80, -660}));
    auto& content = style::GrowingColumn(list.content->gameObject(), 12);
    // LevelInfoView::SetXPInfoView adds its rows under this node.
    view.content = &content;
    auto& close = b.Button(panel, "CloseButton", "CLOSE", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {400, 110}));
    close.onClick.Add([self] { if (self) self->OnCloseAction(); });
    style::PrimaryButton(close);
    return root;
}

engine::GameObject& BuildXPInfoCell(engine::TemplateBuilder& b) {
    auto& root = b.Panel("XPInfoCell", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 90}));
    root.AddComponent<engine::Image>().SetColor(Theme::SurfaceRaised);
    auto& view = root.AddComponent<XPInfoCellView>();
    // The description ends at three quarters of the row's width, where the value begins; each
    // keeps 30 from its outer edge.
    view.descriptionText = &b.Text(root, "DescriptionText", "ACTION", engine::Anchored({0, 0}, {0.75f, 1}, {0, 0.5f}, {30, 0}, {-30, 0}));
    style::Label(*view.descriptionText, FontRole::Body);
    view.descriptionText->SetAlignment(engine::TextAnchor::MiddleLeft);
    view.xpValueText = &b.Text(root, "XpValueText", "0", engine::Anchored({0.75f, 0}, {1, 1}, {1, 0.5f}, {-30, 0}, {-30, 0}));
    style::Label(*view.xpValueText, FontRole::Number);
    view.xpValueText->SetColor(Theme::Xp);
    return root;
}

}  // namespace

void RegisterHomeWidgetTemplates() {
    engine::Resources::RegisterTemplate(HomeView::BANNER_PANEL_PATH, BuildBannerAdsPanel);
    engine::Resources::RegisterTemplate(BannerItem::TEMPLATE_PATH, BuildBannerItem);
    engine::Resources::RegisterTemplate(TopPanel::LEVEL_INFO_PATH, BuildLevelInfoPopUp);
    engine::Resources::RegisterTemplate(LevelInfoView::XP_INFO_CELL_PATH, BuildXPInfoCell);
}

}  // namespace game
