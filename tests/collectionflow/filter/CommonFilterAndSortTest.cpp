/*
 * Drives the filter and sort panel through its public calls and its buttons, then reads back the
 * rows, colours, text and position it ends with. The fixture builds a panel from its template for
 * the test, and each test calls SetType before opening it, since that call picks the mode.
 * MoveFilter opens or closes the panel, SelectFilter changes the open list, and APPLY or a reset
 * sends the collected choices out through filterApply.
 */
#include "collection/CollectionFixture.h"
#include "src/core/seams/ScreenOffers.h"

#include "src/collection/filter/CommonFilterAndSort.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/TradeMatchTutorials.h"
#include "src/market/TradeTutorialController.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// Owns the template registration for the length of one test and hands the tests the panel built
// from it.
class CommonFilterAndSortTest : public CollectionTest {
protected:
    // The template has to be registered before Instantiate can find it by path. If either the
    // object or its component is absent, panel stays null, which is why the tests start with
    // ASSERT_NE.
    CommonFilterAndSortTest() {
        RegisterCommonFiltersPanelTemplate();
        engine::GameObject* root = engine::Resources::Instantiate(CommonFilterAndSort::TEMPLATE_PATH);
        panel = root ? root->GetComponent<CommonFilterAndSort>() : nullptr;
    }
    ~CommonFilterAndSortTest() override { engine::Resources::UnregisterTemplate(CommonFilterAndSort::TEMPLATE_PATH); }

    // The rows cloned after the template (child 0) of a row kind's container.
    template <typename Row>
    std::vector<Row*> RowsUnder(const Row& cell) const {
        std::vector<Row*> rows;
        // The template cell and its clones share one parent, so any row kind can be reached from
        // its cell alone. The loop starts at 1 to leave the template out: a container with only
        // the template gives an empty vector.
        const engine::GameObject& container = *cell.gameObject().parent();
        for (int i = 1; i < container.childCount(); ++i) rows.push_back(container.GetChild(i).GetComponent<Row>());
        return rows;
    }

    CommonFilterAndSort* panel = nullptr;
};

TEST_F(CommonFilterAndSortTest, TheHaveTabPanelFiltersSortsAndResets) {
    ASSERT_NE(panel, nullptr);
    // Each entry keeps a copy of the sent body with its reset flag, so the first body can still be
    // checked after later taps have changed the panel.
    std::vector<std::pair<FilterBody, bool>> applied;
    auto handler = panel->filterApply.Subscribe([&](FilterBody body, bool isReset) { applied.emplace_back(body, isReset); });
    // The -1282 is the y the panel rests at when closed: it is 0 once MoveFilter has opened it and
    // -1282 again after APPLY.
    panel->SetType(FilterType::Collection, -1282, true, "Collections", 0, 0, nullptr);
    Frames(1);

    const auto positions = RowsUnder(*panel->positionCellItem);
    ASSERT_EQ(positions.size(), 6u);
    EXPECT_EQ(positions[3]->itemText->text(), "DEF");
    EXPECT_FALSE(panel->positionCellItem->gameObject().activeSelf());
    EXPECT_FALSE(panel->collectionPanel->activeSelf());
    EXPECT_TRUE(panel->lockPanel->activeSelf());

    panel->MoveFilter();
    EXPECT_TRUE(panel->isShowing);
    EXPECT_EQ(panel->transform().anchoredPosition().y, 0);

    positions[0]->button->onClick.Raise();  // hidden on the team tab: nothing happens
    EXPECT_FALSE(positions[0]->selectObject->activeSelf());
    // List 3 holds the positions. The same click that did nothing a moment ago now selects the
    // row, because its list is the open one.
    panel->SelectFilter(3);
    EXPECT_TRUE(panel->tabLists[3]->activeSelf());
    EXPECT_FALSE(panel->tabLists[0]->activeSelf());
    positions[0]->button->onClick.Raise();
    EXPECT_TRUE(positions[0]->selectObject->activeSelf());
    const auto locks = RowsUnder(*panel->lockCellItem);
    ASSERT_EQ(locks.size(), 3u);
    // One lock row can stand for several values: this single tap ends up as both "bid" and "trade"
    // in lock_type.
    locks[1]->TapAction();
    const auto sorts = RowsUnder(*panel->sortCellItem);
    ASSERT_EQ(sorts.size(), 5u);
    EXPECT_EQ(sorts[4]->itemText->text(), "DUPLICATES");
    // Taps on a sort row go round in a cycle, and the third one leaves it unselected. Row 1 is
    // then tapped twice, which stops it on its down arrow, so the body below carries sortBy 1 and
    // sortOrder 1 with no trace of row 2.
    for (int tap = 0; tap < 3; ++tap) sorts[2]->TapAction();
    EXPECT_FALSE(sorts[2]->selectObject->activeSelf());
    sorts[1]->TapAction();
    sorts[1]->TapAction();
    EXPECT_TRUE(sorts[1]->downSelectObject->activeSelf());
    EXPECT_TRUE(panel->applyButton->interactable());

    // APPLY sends one body with the reset flag false and closes the panel by itself, without a
    // call to MoveFilter.
    panel->applyButton->onClick.Raise();
    ASSERT_EQ(applied.size(), 1u);
    const FilterBodyAttributes& sent = applied[0].first.attributes;
    EXPECT_FALSE(applied[0].second);
    EXPECT_EQ(sent.positions, std::vector<std::string>{"QB"});
    EXPECT_EQ(sent.lock_type, (std::vector<std::string>{"bid", "trade"}));
    EXPECT_EQ(sent.sortBy, 1);
    EXPECT_EQ(sent.sortOrder, 1);
    EXPECT_FALSE(panel->isShowing);
    EXPECT_EQ(panel->transform().anchoredPosition().y, -1282);

    // A reset also goes out through filterApply, so listeners get a second body, this time with
    // the flag true, no positions and sortBy back at 0. With nothing chosen, APPLY can no longer
    // be pressed.
    panel->ResetFilter();
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_TRUE(applied[1].second);
    EXPECT_TRUE(applied[1].first.attributes.positions.empty());
    EXPECT_EQ(applied[1].first.attributes.sortBy, 0);
    EXPECT_FALSE(positions[0]->selectObject->activeSelf());
    EXPECT_FALSE(panel->applyButton->interactable());
}

TEST_F(CommonFilterAndSortTest, TheOpenPanelsRowsStandOneBelowTheOther) {
    ASSERT_NE(panel, nullptr);
    panel->SetType(FilterType::Collection, -1282, true, "Collections", 0, 0, nullptr);
    panel->MoveFilter();
    panel->SelectFilter(3);
    // The rows are measured only after frames have run with the panel and its list open.
    Frames(2);
    const auto positions = RowsUnder(*panel->positionCellItem);
    ASSERT_EQ(positions.size(), 6u);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        EXPECT_FLOAT_EQ(positions[i]->transform().rect().height, 104) << "row " << i;
        // Lower rows have smaller y, so the row above minus this one is positive: 104 of height
        // plus 12 of spacing makes 116. Row 0 has no row above it to compare with.
        if (i > 0) {
            // The row height and the spacing of 12 apart.
            EXPECT_FLOAT_EQ(positions[i - 1]->transform().anchoredPosition().y - positions[i]->transform().anchoredPosition().y, 116)
                << "row " << i;
        }
    }
}

// Closed, the panel's toggle offers to open it; open, to close it. A tap on the title band does
// what the toggle does.
TEST_F(CommonFilterAndSortTest, TheToggleShowsWhatItWillDoAndTheTitleBandTogglesToo) {
    ASSERT_NE(panel, nullptr);
    panel->SetType(FilterType::Trade, -1282, true, "Trade", 0, 0, nullptr);
    engine::GameObject* toggle = panel->gameObject().FindChild("ToggleButton");
    engine::GameObject* band = panel->gameObject().FindChild("TitleBand");
    ASSERT_TRUE(toggle && band);
    // Looks the text up again at each call, so every check sees the glyph of that moment.
    const auto glyph = [&] { return toggle->GetComponentInChildren<engine::Text>()->text(); };
    EXPECT_EQ(glyph(), icon::ExpandLess);
    EXPECT_EQ(band->FindChild("TitleText")->GetComponent<engine::Text>()->text(), "FILTER & SORT");
    auto* bandButton = band->GetComponent<engine::Button>();
    ASSERT_TRUE(bandButton);
    bandButton->onClick.Raise();
    EXPECT_TRUE(panel->isShowing);
    EXPECT_EQ(glyph(), icon::Close);
    bandButton->onClick.Raise();
    EXPECT_FALSE(panel->isShowing);
    EXPECT_EQ(glyph(), icon::ExpandLess);
    toggle->GetComponent<engine::Button>()->onClick.Raise();
    EXPECT_TRUE(panel->isShowing);
    // Closing by a direct call must change the glyph too: it follows the state of the panel, not
    // the button that was pressed.
    panel->MoveDown();
    EXPECT_EQ(glyph(), icon::ExpandLess);
}

// The cards-I-want panel says what APPLY still needs, in the trade screens' words; the other
// modes say nothing.
TEST_F(CommonFilterAndSortTest, TheCardsIWantPanelSaysItNeedsACollectionAndASet) {
    ASSERT_NE(panel, nullptr);
    panel->SetType(FilterType::TradeCardIWant, -1282, true, "Trade", 0, 0, nullptr);
    ASSERT_TRUE(panel->selectionNote);
    EXPECT_TRUE(panel->selectionNote->gameObject().activeSelf());
    EXPECT_EQ(panel->selectionNote->text(), "IT'S MANDATORY TO SELECT THE COLLECTION & SUB-COLLECTION COMBINATION.");
    // A reset clears the choices but not the mode, so the note has to stay. Only the change of
    // type below hides it, on the same panel object.
    panel->ResetFilter();
    EXPECT_TRUE(panel->selectionNote->gameObject().activeSelf());
    panel->SetType(FilterType::TradeCardIGive, -1282, true, "Trade", 0, 0, nullptr);
    EXPECT_FALSE(panel->selectionNote->gameObject().activeSelf());
}

// The chosen section switch and tab wear the primary look and the others the secondary, so a
// user sees which list is open.
TEST_F(CommonFilterAndSortTest, TheChosenSwitchAndTabStandOut) {
    ASSERT_NE(panel, nullptr);
    panel->SetType(FilterType::Collection, -1282, true, "Collections", 0, 0, nullptr);
    panel->MoveFilter();
    Frames(1);
    // A look is recognised by the end colour of the face's gradient. Both helpers return false for
    // a missing image, so an unset face fails either check instead of passing as the other look.
    const auto primary = [](const engine::Ref<engine::Image>& face) { return face && face->gradient().to == Theme::Primary; };
    const auto secondary = [](const engine::Ref<engine::Image>& face) { return face && face->gradient().to == Theme::Secondary; };
    EXPECT_TRUE(primary(panel->filterButtonImage)) << "as the panel opens";
    EXPECT_TRUE(primary(panel->tabImages[0])) << "as the panel opens";
    // Tab 0 is already chosen when the panel opens, so the loop goes to 2 first; that makes the
    // step back to 0 a real change.
    for (int chosen : {2, 0}) {
        panel->SelectFilter(chosen);
        for (int i = 0; i < 5; ++i) {
            // Not every index needs a tab image, and those without one are skipped.
            if (!panel->tabImages[i]) continue;
            EXPECT_TRUE(i == chosen ? primary(panel->tabImages[i]) : secondary(panel->tabImages[i])) << chosen << " " << i;
        }
        // Changing tabs inside the filter section must leave the two section switches as they
        // were.
        EXPECT_TRUE(primary(panel->filterButtonImage));
        EXPECT_TRUE(secondary(panel->sortButtonImage));
    }
    panel->SortButtonAction();
    EXPECT_TRUE(primary(panel->sortButtonImage));
    EXPECT_TRUE(secondary(panel->filterButtonImage));
    // Coming back from the sort list restores the last chosen tab, which is 0 after the loop
    // above.
    panel->FilterButtonAction();
    EXPECT_TRUE(primary(panel->filterButtonImage));
    EXPECT_TRUE(primary(panel->tabImages[0])) << "the tab chosen before";
    panel->MoveDown();
    EXPECT_TRUE(secondary(panel->filterButtonImage)) << "closed, under the bottom bar";
    EXPECT_TRUE(secondary(panel->tabImages[0])) << "closed, under the bottom bar";
}

// In this mode the filter section is off, so no team rows are cloned and only the template can be
// left in their container.
TEST_F(CommonFilterAndSortTest, TheSortOnlyModeOpensOnTheSortList) {
    ASSERT_NE(panel, nullptr);
    panel->canShow = false;
    panel->SetType(FilterType::ContestColSpecific, 0, false, "Contest", 2, 1, nullptr);
    EXPECT_FALSE(panel->filterSectionEnabled);
    EXPECT_TRUE(panel->filterOnlyObject->activeSelf());
    EXPECT_TRUE(RowsUnder(*panel->teamCellItem).empty());
    panel->MoveFilter();
    EXPECT_FALSE(panel->isShowing);  // canShow false keeps it closed
}

// While a trade tutorial step shows, MoveFilter changes nothing in either direction. Once the
// panel is free, opening it removes the host's trade-match tutorial and turns off the canvas's
// override sorting.
TEST_F(CommonFilterAndSortTest, TheTradeTutorialHoldsThePanelAndAHostLosesItsTradeMatchTutorial) {
    ASSERT_NE(panel, nullptr);
    engine::GameObject& host = engine::GameObject::Create("TradeMatchView");
    auto& canvas = panel->gameObject().AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    // Whatever an earlier world wired, this world's trade-match tutorials are these.
    struct Recorded : TradeMatchTutorials {
        // Keeps the name of the host, which is enough to tell that the object given to SetType is
        // the one passed on.
        void DestroyTradeMatchTutorial(engine::GameObject& from) override { removed.push_back(from.name()); }
        std::vector<std::string> removed;
    } tutorials;
    std::vector<std::string>& tutorialsRemoved = tutorials.removed;
    // The registry is given a local object, so the Withdraw at the end of the test must run before
    // that object goes out of scope.
    FeatureRegistry::Current().Replace<TradeMatchTutorials>(tutorials, "test");
    auto& tutorial = engine::GameObject::Create("TradeTutorial").AddComponent<TradeTutorialController>();
    tutorial.tutorialOverlay = &engine::GameObject::Create("Overlay");
    tutorial.tutorialObject = &engine::GameObject::Create("Step");
    panel->SetType(FilterType::TradeCardIWant, -1282, true, "Trade", 0, 0, &host);

    // The step object is active from its creation, so this call is held back: the panel stays
    // closed, no tutorial is removed and the canvas keeps its sorting.
    panel->MoveFilter();
    EXPECT_FALSE(panel->isShowing);
    EXPECT_TRUE(tutorialsRemoved.empty());
    EXPECT_TRUE(canvas.overrideSorting());

    // Hiding the step is enough to free the panel; the tutorial controller itself is still active.
    tutorial.tutorialObject->SetActive(false);
    panel->MoveFilter();
    EXPECT_TRUE(panel->isShowing);
    EXPECT_EQ(tutorialsRemoved, std::vector<std::string>{"TradeMatchView"});
    EXPECT_FALSE(canvas.overrideSorting());

    tutorial.tutorialObject->SetActive(true);
    panel->MoveFilter();
    EXPECT_TRUE(panel->isShowing);  // nor does it close while the tutorial shows
    // The step object has no parent here and stays active itself. The panel is released because
    // the controller's own object is off and TradeTutorial::Exists turns false.
    tutorial.gameObject().SetActive(false);  // the tutorial's screen goes: the panel moves again
    EXPECT_FALSE(TradeTutorial::Exists());
    panel->MoveFilter();
    EXPECT_FALSE(panel->isShowing);
    FeatureRegistry::Current().Withdraw<TradeMatchTutorials>(tutorials);
}

}  // namespace
}  // namespace game::testing
