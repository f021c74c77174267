/*
 * Checks which object a screen point hits, by placing boxes on the fixture's canvas and asking the
 * event system for the top hit, the full list of hits or the click target. The tests change
 * sibling order, sorting order, active state, groups, masks or layout between queries and mostly
 * ask again without stepping a frame, so an answer has to follow the current state at once. Frames
 * are stepped only where delivered clicks are counted.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

#include <functional>

namespace {

using engine::CanvasGroup;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;

class RaycastTest : public uitest::UiTest {};

TEST_F(RaycastTest, LaterSiblingIsOnTopAndChildrenAboveTheirParent) {
    auto& back = Box(canvas, "Back", {0, 0, 500, 500});
    Box(back, "BackChild", {0, 0, 100, 100});
    Box(canvas, "Front", {50, 50, 200, 200});
    // Front spans 50 to 250 on both axes, so (60, 60) lies in all three boxes, (10, 10) only in
    // Back and its child, and (400, 400) in Back alone.
    EXPECT_EQ(NameAt({60, 60}), "Front");
    EXPECT_EQ(NameAt({10, 10}), "BackChild");
    EXPECT_EQ(NameAt({400, 400}), "Back");
    EXPECT_EQ(NameAt({900, 900}), "-");
    const auto all = events().RaycastAll({60, 60});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name(), "Front");
    EXPECT_EQ(all[1]->name(), "BackChild");
    EXPECT_EQ(all[2]->name(), "Back");

    // Moving Back to the end takes its whole subtree above Front, so the child wins and not Back
    // itself.
    canvas.FindChild("Back")->SetAsLastSibling();
    EXPECT_EQ(NameAt({60, 60}), "BackChild") << "reordering siblings changes what is on top";
}

TEST_F(RaycastTest, HigherSortingOrderWinsAcrossCanvasesWhateverTheirHierarchyOrder) {
    auto& popup = builder.Canvas("Popup", 10);
    Box(popup, "Dialog", {0, 0, 300, 300});
    // Late is created after Popup but has the lower order, so creation order alone would give the
    // wrong winner here.
    auto& late = builder.Canvas("Late", 0);
    Box(late, "Late", {0, 0, 300, 300});
    EXPECT_EQ(NameAt({10, 10}), "Dialog");

    // A nested canvas shares its parent's order unless it overrides it.
    auto& nested = Box(canvas, "Nested", {0, 0, 300, 300});
    auto& nestedCanvas = nested.AddComponent<engine::Canvas>();
    EXPECT_EQ(NameAt({10, 10}), "Dialog");
    // With the override on, 20 beats the popup's 10, until the popup is raised to 30.
    nestedCanvas.SetOverrideSorting(true);
    nestedCanvas.SetSortingOrder(20);
    EXPECT_EQ(NameAt({10, 10}), "Nested");
    popup.GetComponent<engine::Canvas>()->SetSortingOrder(30);
    EXPECT_EQ(NameAt({10, 10}), "Dialog");
}

TEST_F(RaycastTest, OnlyActiveEnabledTargetsUnderACanvasAreHit) {
    Box(canvas, "Under", {0, 0, 300, 300});
    auto& top = Box(canvas, "Top", {0, 0, 300, 300});
    auto* image = top.GetComponent<engine::Image>();
    struct Case {
        const char* what;
        std::function<void(bool)> set;
        // The name expected at (10, 10) while the case is switched off; "-" stands for no hit.
        const char* hitWhenOff;
    };
    // The first three cases take out Top alone, so the hit falls through to Under. Disabling the
    // canvas takes out both boxes.
    const Case cases[] = {
        {"inactive object", [&](bool on) { top.SetActive(on); }, "Under"},
        {"disabled graphic", [&](bool on) { image->SetEnabled(on); }, "Under"},
        {"raycast target off", [&](bool on) { image->SetRaycastTarget(on); }, "Under"},
        {"canvas disabled", [&](bool on) { canvas.GetComponent<engine::Canvas>()->SetEnabled(on); }, "-"},
    };
    for (const auto& c : cases) {
        c.set(false);
        EXPECT_EQ(NameAt({10, 10}), c.hitWhenOff) << c.what;
        // Switching back on keeps the cases independent and shows that the hit returns.
        c.set(true);
        EXPECT_EQ(NameAt({10, 10}), "Top") << c.what;
    }

    // Stretched and created last, this image would be a likely winner if graphics without a canvas
    // counted.
    auto& loose = GameObject::Create("Loose");
    engine::ApplyLayout(loose.transform(), engine::Stretch());
    loose.AddComponent<engine::Image>();
    EXPECT_EQ(NameAt({10, 10}), "Top") << "a graphic outside every canvas is not drawn, so not hit";
}

TEST_F(RaycastTest, CanvasGroupThatDoesNotBlockLetsHitsThroughAndCanBeOverriddenBelow) {
    auto& button = builder.Button(canvas, "Button", "OK", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 300}));
    auto& overlay = Box(canvas, "Overlay", {0, 0, 300, 300});
    auto& inner = Box(overlay, "Inner", {0, 0, 100, 100});
    auto& group = overlay.AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    // Overlay covers the same 300 by 300 square as the button and comes later, so the button is
    // reached only because the group lets the hit through.
    EXPECT_EQ(NameAt({200, 200}), "Button");
    EXPECT_EQ(NameAt({50, 50}), "Button") << "the group covers its children too";
    EXPECT_EQ(events().ClickTargetAt({50, 50}), &button.gameObject());

    // Inner reaches only to 100, so (50, 50) tests it while (200, 200) still tests the overlay
    // alone.
    inner.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    EXPECT_EQ(NameAt({50, 50}), "Inner") << "a group ignoring its parents blocks again";

    world.DestroyNow(*overlay.GetComponent<CanvasGroup>());
    EXPECT_EQ(NameAt({200, 200}), "Overlay") << "removing the group blocks again";
}

TEST_F(RaycastTest, NonInteractableGroupSwallowsTheTapWithoutActing) {
    auto& button = builder.Button(canvas, "Button", "OK", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 300}));
    int clicks = 0;
    auto sub = button.onClick.Subscribe([&] { ++clicks; });
    auto& group = button.gameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);

    // Hit and click target differ here: the raycast still returns the button, but no object is
    // offered for the click.
    EXPECT_EQ(NameAt({10, 10}), "Button") << "still hit: nothing under it reacts";
    EXPECT_EQ(events().ClickTargetAt({10, 10}), nullptr);
    events().Tap({10, 10});
    // The count is read after a frame, so a click delivered late would show up too.
    Frame();
    EXPECT_EQ(clicks, 0);

    // The same tap now gives one click, which shows that the earlier zero came from the group and
    // not from a missed tap.
    group.SetInteractable(true);
    EXPECT_EQ(events().ClickTargetAt({10, 10}), &button.gameObject());
    events().Tap({10, 10});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(RaycastTest, MasksClipTheirChildren) {
    for (const bool rectMask : {true, false}) {
        SCOPED_TRACE(rectMask ? "RectMask2D" : "Mask");
        auto& area = Box(canvas, "Area", {100, 100, 200, 200});
        if (rectMask) area.AddComponent<engine::RectMask2D>();
        else area.AddComponent<engine::Mask>();
        // Area spans 100 to 300 on both axes. Row starts 150 above its bottom, so it covers x 100
        // to 500 and y 250 to 350, and only x 100 to 300 and y 250 to 300 stay visible.
        auto& row = Box(area, "Row", {0, 150, 400, 100});  // pokes out above and to the right
        Box(row, "Cell", {0, 0, 400, 100});
        EXPECT_EQ(NameAt({150, 260}), "Cell") << "inside the mask";
        EXPECT_EQ(NameAt({150, 320}), "-") << "above the mask";
        EXPECT_EQ(NameAt({350, 260}), "-") << "right of the mask";
        const auto clip = engine::ClipRect(*row.FindChild("Cell"));
        ASSERT_TRUE(clip.has_value());
        // The clip is the mask's own rectangle, not its overlap with the cell.
        EXPECT_EQ(*clip, (Rect{100, 100, 200, 200}));
        // Area now spans x 200 to 400 and carries the row along, so 150 falls outside and 350
        // inside.
        area.transform().SetAnchoredPosition(area.transform().anchoredPosition() + engine::Vector2{100, 0});
        EXPECT_EQ(NameAt({150, 260}), "-") << "the clip follows a moved mask";
        EXPECT_EQ(NameAt({350, 260}), "Cell");
        // The area goes before the next pass, so the second mask type is tested on an empty
        // canvas.
        world.DestroyNow(area);
    }
    // Without a mask above it an object has no clip, which is an empty optional and not an empty
    // rectangle.
    EXPECT_FALSE(engine::ClipRect(canvas).has_value());
}

TEST_F(RaycastTest, HitTestFollowsMovesAndScreenSize) {
    auto& box = Box(canvas, "Box", {0, 0, 100, 100});
    EXPECT_EQ(NameAt({150, 50}), "-");
    box.transform().SetAnchoredPosition({100, 0});
    EXPECT_EQ(NameAt({150, 50}), "Box");
    // The zero size is a placeholder, as the layout applied next replaces it.
    auto& stretched = Box(canvas, "Stretched", {0, 0, 0, 0});
    engine::ApplyLayout(stretched.transform(), engine::TopBand(100));
    EXPECT_EQ(NameAt({500, 1850}), "Stretched");
    // At a height of 1000 the band covers y 900 to 1000, so 950 hits it and 1850 is off the
    // screen.
    world.SetScreenSize({1080, 1000});
    EXPECT_EQ(NameAt({500, 1850}), "-");
    EXPECT_EQ(NameAt({500, 950}), "Stretched");
}

}  // namespace
