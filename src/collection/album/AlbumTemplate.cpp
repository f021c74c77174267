// The album screen's template: tab bar, year bar, the collections tab and the reward pop-up.
#include "src/collection/album/AlbumTemplates.h"
#include "src/collection/album/AlbumView.h"
#include "src/collection/album/AlbumYearScroll.h"
#include "src/collection/groups/CollectionView.h"
#include "src/collection/rewards/CollectionsRewardPopup.h"
#include "src/collection/groups/Scroll3D.h"
#include "src/collection/YearBarBands.h"
#include "src/core/navigation/ScreenId.h"
#include "src/ui/Icons.h"
#include "src/ui/TabToggle.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/TextLimits.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>

namespace game {

namespace {

constexpr float TAB_W = 250;
constexpr float TAB_BAR_TOP = Theme::TopBarHeight;  // clear of the top bar

// A strip across the parent's full width, placed by the distance of its upper edge from the
// parent's top; Band(110, 360) covers 110 to 470 below it.
engine::Layout Band(float top, float height) {
    return engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {0, height});
}

// A row of tiles that scrolls sideways, its tiles laid out by the content.
engine::ScrollRect& Carousel(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name,
                             const engine::Layout& at, float spacing) {
    auto& scroll = b.ScrollList(parent, name, at, false);
    auto& row = scroll.content->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(spacing);
    row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    row.SetChildControl(false, false);
    // Leaves 340 units free before the first tile and after the last.
    row.SetPadding({340, 340, 0, 0});
    // The content grows to the width its tiles ask for, which gives the scroll view its range; the
    // height is left to the layout.
    scroll.content->gameObject().AddComponent<engine::ContentSizeFitter>().SetFit(
        engine::ContentSizeFitter::FitMode::PreferredSize, engine::ContentSizeFitter::FitMode::Unconstrained);
    return scroll;
}

// Turns the scroll view into a carousel of the album screen.
void AddScroll3D(engine::ScrollRect& scroll, AlbumView& view, CellType type) {
    // The carousel keeps a pointer to its scroll view and to the album screen, and m_Type tells it
    // whether its tiles are collections or groups.
    auto& carousel = scroll.gameObject().AddComponent<Scroll3D>();
    carousel.m_Scroll = &scroll;
    carousel.m_AlbumView = &view;
    carousel.m_Type = type;
}

// Tab positions all count from view.initialGlowPosition, where the selection marker also starts,
// so the marker begins under the first tab. AlbumView keeps the marker, the toggles and the badge,
// so it can change them later.
void BuildTabs(engine::TemplateBuilder& b, engine::GameObject& root, AlbumView& view) {
    auto& bar = b.Image(root, "TabBar", Theme::Surface, Band(TAB_BAR_TOP, 120));
    bar.SetShadow({Theme::ShadowColour, {0, -Theme::ShadowDrop}, Theme::ShadowBlur});
    view.m_TabBar = &bar.gameObject();
    auto& group = bar.gameObject().AddComponent<engine::ToggleGroup>();
    auto& marker = b.Image(bar.gameObject(), "TabSelection", Theme::Primary,
                           engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {view.initialGlowPosition, 0}, {TAB_W - 30, 10}));
    marker.SetCornerRadius(Theme::RadiusPill);
    marker.SetRaycastTarget(false);
    view.tabSelectionTrans = &marker.transform();
    const char* names[] = {"COLLECTIONS", "WISH LIST", "ALL CARDS", "MY PACKS"};
    const char* glyphs[] = {icon::Album, icon::Star, icon::Cards, icon::Gift};
    for (int i = 0; i < 4; ++i) {
        // Tabs stand 250 apart, so their centres lie 0, 250, 500 and 750 from the first. The index
        // i is also what SelectTab receives, so the order of names and glyphs must match what
        // AlbumView expects.
        const float x = view.initialGlowPosition + TAB_W * static_cast<float>(i);
        auto& toggle = style::TabToggle(b, bar.gameObject(), std::string("Tab") + std::to_string(i),
                                        engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 6}, {TAB_W, 108}), group);
        auto& tab = toggle.gameObject();
        style::PassiveTextLabel(b, tab, "Icon", glyphs[i], FontRole::Icon, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -6}, {60, 56}));
        style::PassiveTextLabel(b, tab, "Label", names[i], FontRole::Caption, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {0, 40}));
        // A toggle reports being switched off as well as on, and only the one switched on may
        // select its tab. The Ref covers a toggle that outlives the view.
        toggle.onValueChanged.Add([ref = engine::Ref(&view), i](bool on) { if (ref && on) ref->SelectTab(i); });
        view.allTabs[i] = &toggle;
    }
    // Sits on the fourth tab, 80 to the right of its centre: 3 * 250 + 80 = 830 from the first
    // tab's centre.
    auto& badge = b.Image(bar.gameObject(), "ExclamationMark", Theme::Badge,
                          engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {view.initialGlowPosition + TAB_W * 3 + 80, 40}, {Theme::BadgeSide, Theme::BadgeSide}));
    badge.SetCornerRadius(Theme::RadiusPill);
    badge.SetStroke({3, Theme::Text});
    badge.SetRaycastTarget(false);
    view.mExclamationText = &style::PassiveTextLabel(b, badge.gameObject(), "CountText", "0", FontRole::Caption, engine::Stretch());
    view.mExclamationText->SetColor(Theme::Text);  // white reads on the badge red
    // Starts hidden with a count of 0; the view holds both the badge and its text to show them
    // when there is something to count.
    badge.gameObject().SetActive(false);
    view.mExclamationMark = &badge.gameObject();
}

void BuildYearBar(engine::TemplateBuilder& b, engine::GameObject& root, AlbumView& view) {
    // The tab bar is 120 high, so starting 130 below its top leaves a gap of 10.
    auto& bar = b.Image(root, "YearBar", Theme::Background, Band(TAB_BAR_TOP + 130, 110));
    view.m_YearBar = &bar.gameObject();
    // Spacing is 0 because the cells are CELL_STEP wide themselves. The distance from one year to
    // the next is then exactly the step YearBar::Centre counts with; spacing here would put every
    // later year off centre.
    auto& scroll = Carousel(b, bar.gameObject(), "AlbumYearScroll", engine::Stretch(), 0);
    auto& years = scroll.gameObject().AddComponent<AlbumYearScroll>();
    years.scrollRect = &scroll;
    years.contentRect = scroll.content.get();
    // Fills the markers of years.bands; until then YearBarBands::Of answers Far for every cell.
    LayOutYearBar(b, scroll, bar.gameObject(), years.bands);
    view.m_AlbumYearScroll = &years;
}

void BuildCollectionsTab(engine::TemplateBuilder& b, engine::GameObject& root, AlbumView& view) {
    // The holder is 710 shorter than the screen and its centre is moved down 135, so it begins 490
    // below the top and ends 220 above the bottom.
    auto& holder = b.Panel(root, "CollectionView", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -135}, {0, -710}));
    auto& collections = holder.AddComponent<CollectionView>();
    view.collectionView = &collections;
    auto& search = b.InputField(holder, "SearchField", "SEARCH COLLECTIONS", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {-96, 88}));
    StyleSearchField(search);
    // Runs the search when editing ends, not on each key.
    search.onEndEdit.Add([ref = engine::Ref(&collections)](std::string value) { if (ref) ref->OnSearchEnter(value); });
    // The search field ends 96 below the holder's top, so the collections start 14 under it; they
    // end at 470, and the groups follow from 500 to 1140.
    const engine::Layout collectionBand = Band(110, 360);
    const engine::Layout groupBand = Band(500, 640);
    // Collections and groups each get two carousels in the same band, one over the other, so
    // swapping the shown grid for its hidden twin moves nothing on screen.
    auto& grid = Carousel(b, holder, "CollectionTabViews", collectionBand, 24);
    auto& hideGrid = Carousel(b, holder, "HideCollectionTabViews", collectionBand, 24);
    auto& groups = Carousel(b, holder, "GroupTabViews", groupBand, 24);
    auto& hideGroups = Carousel(b, holder, "HideGroupTabViews", groupBand, 24);
    collections.collectiontTabViews = &grid.gameObject();
    collections.m_HideCollectionTabViews = &hideGrid.gameObject();
    collections.groupTabViews = &groups.gameObject();
    collections.m_HideGroupTabViews = &hideGroups.gameObject();
    collections.collectionContent = grid.content.get();
    collections.hideCollectionContent = hideGrid.content.get();
    collections.groupContent = groups.content.get();
    collections.hideGroupContent = hideGroups.content.get();
    // Both grids of a pair get the same cell type, so either one behaves alike when it is the
    // visible one.
    for (engine::ScrollRect* scroll : {&grid, &hideGrid}) AddScroll3D(*scroll, view, CellType::MainCollection);
    for (engine::ScrollRect* scroll : {&groups, &hideGroups}) AddScroll3D(*scroll, view, CellType::SubCollection);
    auto& empty = style::PassiveTextLabel(b, holder, "NoCollectionText", "NO COLLECTIONS IN THIS ALBUM YET", FontRole::Heading, collectionBand);
    empty.SetColor(Theme::TextMuted);
    // The three messages are built inactive, and CollectionView gets a pointer to each so that it
    // can show the one that applies. They share the bands of the carousels they stand in for.
    empty.gameObject().SetActive(false);
    collections.noCollectionObject = &empty.gameObject();
    auto& noGroups = style::PassiveTextLabel(b, holder, "NoSubCollectionText", "NO SUB-COLLECTIONS YET", FontRole::Heading, groupBand);
    noGroups.SetColor(Theme::TextMuted);
    noGroups.gameObject().SetActive(false);
    collections.noSubCollection = &noGroups.gameObject();
    auto& noMatch = style::PassiveTextLabel(b, holder, "NoMatchText", "NO MATCH FOUND", FontRole::Heading, collectionBand);
    noMatch.SetColor(Theme::TextMuted);
    noMatch.gameObject().SetActive(false);
    collections.noMatchFound = &noMatch.gameObject();
}

// Builds the whole screen under one root. The AlbumView is added before the parts because each of
// them stores its objects in it.
engine::GameObject& BuildAlbumPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("AlbumPanel", engine::Stretch());
    auto& backdrop = root.AddComponent<engine::Image>();
    backdrop.SetColor(Theme::Background);
    auto& view = root.AddComponent<AlbumView>();
    view.viewName = "AlbumPanel";
    BuildTabs(b, root, view);
    BuildYearBar(b, root, view);
    BuildCollectionsTab(b, root, view);
    // Has to come after BuildCollectionsTab, which sets collectionView.
    view.collectionView->mCollectionsRewardPopup = &BuildRewardPopup(b, root);
    return root;
}

engine::GameObject& BuildYearCell(engine::TemplateBuilder& b) {
    // The width must stay CELL_STEP, since the bar slides by that distance per album.
    auto& cell = b.Panel("AlbumYearCell", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {AlbumYearScroll::CELL_STEP, 100}));
    auto& year = cell.AddComponent<AlbumYearCell>();
    auto& label = YearCellFace(b, year);
    label.SetColor(Theme::TextMuted);
    year._id = &label;
    return cell;
}

}  // namespace

void LayOutYearBar(engine::TemplateBuilder& b, engine::ScrollRect& scroll, engine::GameObject& bar, YearBarBands& bands) {
    // Centred on the bar, where the bar alone places it: the chosen year then sits in the middle.
    scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;
    scroll.content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    scroll.content->SetPivot({0.5f, 0.5f});
    // The band markers: the middle band one year wide, the near bands one more on each side.
    const float markers[] = {-280, -92, 92, 280};
    // Listed from left to right in the same order as the positions, because the loop pairs them by
    // index.
    engine::Ref<engine::RectTransform>* fields[] = {&bands.m_SecondLeftPosition, &bands.m_LeftPosition,
                                                    &bands.m_RightPosition, &bands.m_SecondRightPosition};
    for (int i = 0; i < 4; ++i) {
        // The markers are children of the bar and not of the scrolling content, so they stand
        // still while the cells pass them.
        auto& mark = b.Panel(bar, std::string("Marker") + std::to_string(i),
                             engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {markers[i], 0}, {2, 2}));
        *fields[i] = &mark.transform();
    }
}

// The tappable face shared by year cells. It takes the YearBarCell base, so the tap reaches
// whichever OnTapAction the actual cell has, and it returns the label for the caller to colour and
// store.
engine::Text& YearCellFace(engine::TemplateBuilder& b, YearBarCell& year) {
    engine::GameObject& cell = year.gameObject();
    auto& button = cell.AddComponent<engine::Button>();
    auto& face = cell.AddComponent<engine::Image>();
    face.SetColor(Theme::SurfaceRaised);
    style::Pill(face);
    button.targetGraphic = &face;
    button.onClick.Add([ref = engine::Ref(&year)] { if (ref) ref->OnTapAction(); });
    return style::PassiveTextLabel(b, cell, "Text", "ALBUM", FontRole::Number, engine::Stretch());
}

void StyleSearchField(engine::InputField& field) {
    field.SetCharacterLimit(MAX_SEARCH_CHARACTERS);
    // Each part is looked up and styled only if it is there, so a field without a background, hint
    // or text object is accepted.
    if (auto* face = field.gameObject().GetComponent<engine::Image>()) {
        face->SetColor(Theme::SurfaceRaised);
        face->SetCornerRadius(Theme::RadiusPill);
        face->SetStroke({3, Theme::Line});
    }
    // Found by the child's name, so a renamed placeholder would silently keep its default look;
    // the same holds for "Text" below.
    if (auto* hint = field.gameObject().FindChild("Placeholder"); hint && hint->GetComponent<engine::Text>()) {
        Theme::Apply(*hint->GetComponent<engine::Text>(), FontRole::Body);
        hint->GetComponent<engine::Text>()->SetColor(Theme::TextMuted);
        hint->GetComponent<engine::Text>()->SetAlignment(engine::TextAnchor::MiddleLeft);
    }
    if (auto* text = field.gameObject().FindChild("Text"); text && text->GetComponent<engine::Text>()) {
        Theme::Apply(*text->GetComponent<engine::Text>(), FontRole::Body);
        text->GetComponent<engine::Text>()->SetAlignment(engine::TextAnchor::MiddleLeft);
    }
}

// Must run before anything instantiates the album screen. It registers the two templates built
// here and then calls the registration of the collection, group, reward and card list templates,
// so one call covers the album's needs.
void RegisterAlbumTemplates() {
    // The last part of the path repeats the viewName set in BuildAlbumPanel; keep the two alike.
    engine::Resources::RegisterTemplate(std::string(VIEWS_PATH) + "AlbumPanel", BuildAlbumPanel);
    engine::Resources::RegisterTemplate("Prefabs/Album/AlbumYearCell", BuildYearCell);
    RegisterCollectionTemplates();
    RegisterCollectionGroupViewTemplates();
    RegisterCollectionRewardTemplates();
    RegisterCardListTemplates();
}

}  // namespace game
