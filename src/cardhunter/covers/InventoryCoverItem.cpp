/*
 * Builds the covers tile from code and fills it with the user's counts. BuildInventoryCoverItem
 * creates the widgets and stores them in the component's fields, SetData then switches between the
 * counts and the empty text, and the USE button leads to the card hunter scene.
 * RegisterInventoryCoverTemplate ties the builder to the template path, so it has to run before
 * the tile is requested by that path.
 */
#include "src/cardhunter/covers/InventoryCoverItem.h"

#include "src/core/GameServices.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/ui/Icons.h"
#include "src/ui/ShownObject.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

#include <string>

namespace game {

namespace {

// One row: a glyph, the count and the kind's word.
engine::Text& CoverRow(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                       const std::string& word, float y, engine::Ref<engine::GameObject>& row) {
    // Each row is 90 high, so the offsets -100 and -190 used below put the two directly under each
    // other.
    auto& panel = b.Panel(parent, name, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {0, 90}));
    // The panel goes out through the parameter and the count text through the return value, since
    // SetData hides the whole row but writes only the number.
    row = &panel;
    auto& glyph = b.Text(panel, "Glyph", icon::Cards, engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceM, 0}, {80, 80}));
    style::Label(glyph, FontRole::Icon);
    glyph.SetColor(Theme::Primary);
    auto& count = b.Text(panel, "CountText", "0", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {110, 0}, {120, 80}));
    style::Label(count, FontRole::Number);
    auto& label = b.Text(panel, "WordText", word, engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {240, 0}, {300, 80}));
    style::Label(label, FontRole::Body);
    return count;
}

engine::GameObject& BuildInventoryCoverItem(engine::TemplateBuilder& b) {
    auto& root = b.Panel("InventoryCoverItem", engine::Centered(560, 400));
    auto& tile = root.AddComponent<engine::Image>();
    tile.SetColor(Theme::SurfaceRaised);
    style::Panel(tile);
    auto& item = root.AddComponent<InventoryCoverItem>();
    auto& title = b.Text(root, "TitleText", "COVERS", engine::TopBand(90));
    style::Label(title, FontRole::Heading);

    auto& counts = b.Panel(root, "Counts", engine::Stretch());
    item.countsPanel = &counts;
    item.sleeveCountText = &CoverRow(b, counts, "SleeveRow", "SLEEVES", -100, item.sleeveRow);
    item.hardCoverCountText = &CoverRow(b, counts, "HardCoverRow", "HARD COVERS", -190, item.hardCoverRow);

    auto& empty = b.Text(root, "EmptyPanel", "NO COVERS YET", engine::Centered(500, 120));
    style::Label(empty, FontRole::Body);
    item.emptyPanel = &empty.gameObject();
    // The tile starts with the counts visible and this text hidden. SetData sets the two to
    // opposite states, so they never show together after it.
    empty.gameObject().SetActive(false);

    auto& use = b.Button(root, "UseButton", "USE", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceM},
                                                                     {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(use);
    // The handler keeps a Ref and tests it, so a tap does nothing once the component is gone.
    use.onClick.Add([self = engine::Ref(&item)] { if (self) self->UseButtonAction(); });
    return root;
}

}  // namespace

void InventoryCoverItem::SetData(const CoversDetails& covers) {
    // Both kinds are summed, so one cover of either kind is enough to show the counts.
    const bool none = covers.i_cvrs + covers.b_cvrs <= 0;
    SetShown(emptyPanel, none);
    SetShown(countsPanel, !none);
    // The rows and numbers keep their old values here, which is harmless because their parent
    // panel is hidden.
    if (none) return;
    // With 0 hard covers and 3 sleeves only the sleeve row stays. Rows are not moved, so a lone
    // hard cover row keeps its lower place.
    SetShown(hardCoverRow, covers.i_cvrs > 0);
    SetShown(sleeveRow, covers.b_cvrs > 0);
    if (sleeveCountText) sleeveCountText->SetText(std::to_string(covers.b_cvrs));
    if (hardCoverCountText) hardCoverCountText->SetText(std::to_string(covers.i_cvrs));
}

void InventoryCoverItem::UseButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // Without a scene controller the tap only makes its sound.
    if (SceneController* scenes = NavigationServices::Current().sceneController())
        scenes->SwitchScene(SceneType::CardHunterWorld);
}

void RegisterInventoryCoverTemplate() {
    engine::Resources::RegisterTemplate(InventoryCoverItem::TEMPLATE_PATH, BuildInventoryCoverItem);
}

}  // namespace game
