/*
 * Builds the two templates of the sub-collection list: a single row, and the screen with its
 * title, search field, scroll list and two notices. The screen builder wires its parts into the
 * CollectionGroupView it adds and sends the search field's text to it. Rows are not placed here:
 * the view creates them under the list's content when it gets data, and finds their texts by
 * object name. Both templates must be registered before anything instantiates their paths.
 */
#include "src/collection/album/AlbumTemplates.h"
#include "src/collection/groups/CollectionCell.h"
#include "src/collection/groups/CollectionGroupView.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

namespace {

engine::GameObject& BuildGroupRow(engine::TemplateBuilder& b) {
    auto& row = b.Panel("CollectionGroupRow", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 160}));
    auto& card = row.AddComponent<engine::Image>();
    card.SetColor(Theme::Surface);
    style::Panel(card);
    auto& emblem = b.Image(row, "Emblem", engine::Color::White(), engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24, 0}, {112, 112}));
    emblem.SetArt(art::Shield(), {Theme::Secondary, Theme::Primary});
    // CollectionGroupView looks up NameText and ProgressText by these names, and a row without
    // them just stays blank. The text starts at 160, past the emblem's end at 24 + 112 = 136, and
    // stops 220 short of the right edge, clear of the chip's 24 + 180 = 204.
    auto& name = b.Text(row, "NameText", "", engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {160, 0}, {-380, 0}));
    style::Label(name, FontRole::Heading);
    name.SetAlignment(engine::TextAnchor::MiddleLeft);
    auto& chip = b.Image(row, "ProgressChip", Theme::SurfaceRaised, engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {180, 80}));
    style::Pill(chip);
    auto& progress = b.Text(chip.gameObject(), "ProgressText", "0%", engine::Stretch());
    style::Label(progress, FontRole::Number);
    progress.SetColor(Theme::Primary);
    return row;
}

engine::GameObject& BuildGroupList(engine::TemplateBuilder& b) {
    auto& root = b.Panel("CollectionGroupTableView", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    auto& view = root.AddComponent<CollectionGroupView>();
    view.viewName = "CollectionGroupTableView";
    auto& title = b.Text(root, "TitleText", "SUB-COLLECTIONS", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -200}, {0, 100}));
    style::Label(title, FontRole::Title);
    auto& search = b.InputField(root, "SearchField", "SEARCH", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -310}, {-96, 100}));
    StyleSearchField(search);
    // The field's handler can outlive the view, so it holds a Ref and tests it before the call.
    search.onEndEdit.Add([ref = engine::Ref(&view)](std::string value) { if (ref) ref->OnSearchEnter(value); });
    // The height is 700 less than the screen's and the centre sits 120 low, so the top edge is 350
    // + 120 = 470 down. The search field ends at 310 + 100 = 410, which leaves a gap of 60.
    auto& list = b.ScrollList(root, "List", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -120}, {-96, -700}));
    auto& content = *list.content;
    auto& column = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(Theme::SpaceS);
    // The column sets the width of the rows but not their height, so each keeps the 160 of its own
    // template.
    column.SetChildControl(true, false);
    // The content grows with its rows, which gives the scroll list its range.
    content.gameObject().AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::Unconstrained,
                                                                          engine::ContentSizeFitter::FitMode::PreferredSize);
    view.tableView = &content;
    view.collectinoScroll = &list.gameObject();
    auto& empty = b.Text(root, "NoCollectionText", "NO SUB-COLLECTIONS YET", engine::Centered(800, 120));
    style::Label(empty, FontRole::Heading);
    empty.SetColor(Theme::TextMuted);
    view.noCollectionObject = &empty.gameObject();
    auto& noMatch = b.Text(root, "NoMatchText", "NO MATCH FOUND", engine::Centered(800, 120));
    style::Label(noMatch, FontRole::Heading);
    noMatch.SetColor(Theme::TextMuted);
    // Switched off here because the view's Awake hides only noCollectionObject. This notice next
    // changes on a search.
    noMatch.gameObject().SetActive(false);
    view.noMatchFound = &noMatch.gameObject();
    return root;
}

}  // namespace

void RegisterCollectionGroupViewTemplates() {
    engine::Resources::RegisterTemplate(CollectionGroupView::ROW_PATH, BuildGroupRow);
    engine::Resources::RegisterTemplate(CollectionCell::GROUP_LIST_PATH, BuildGroupList);
}

}  // namespace game
