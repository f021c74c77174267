#include "src/ui/InfinitePageScroll.h"
#include "src/ui/PageScroll.h"

#include "engine/core/World.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr float PAGER_FRAME = 1.0f / 60;

// A strip of pages 1536 apart in a panel, with one dot a page.
class PagerTest : public ::testing::Test {
protected:
    template <typename P>
    P& Pager(int pages) {
        auto& strip = builder.Panel(canvas, "Strip", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {}, {1536, 400}));
        for (int i = 0; i < pages; ++i)
            builder.Panel(strip, "Page" + std::to_string(i),
                          engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {1536.0f * i, 0}, {1536, 400}));
        auto& pager = strip.AddComponent<P>();
        pager.panel = &strip.transform();
        pager.selectedSprite = selected;
        pager.unSelectedSprite = unselected;
        for (int i = 0; i < pages; ++i) pager.pageDots.push_back(&builder.Image(canvas, "Dot", engine::Color::White(), engine::Centered(10, 10)));
        return pager;
    }
    // A drag that ends with the panel at x.
    template <typename P>
    void DragTo(P& pager, float x) {
        engine::PointerEventData data;
        pager.OnBeginDrag(data);
        pager.panel->SetAnchoredPosition({x, 0});
        Frame();
        pager.OnEndDrag(data);
    }
    template <typename P>
    int SelectedDot(const P& pager) const {
        int found = -1;
        for (size_t i = 0; i < pager.pageDots.size(); ++i)
            if (pager.pageDots[i]->sprite() == selected) found = static_cast<int>(i);
        return found;
    }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) world.Step(PAGER_FRAME);
    }
    void Seconds(float s) { Frame(static_cast<int>(s / PAGER_FRAME + 0.5f)); }

    engine::World world;
    engine::TemplateBuilder builder;
    engine::GameObject& canvas = builder.Canvas("Canvas");
    std::shared_ptr<engine::Sprite> selected = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> unselected = std::make_shared<engine::Sprite>();
};

TEST_F(PagerTest, PageScrollMovesOnePagePastTheThresholdAndGlides) {
    auto& pager = Pager<game::PageScroll>(3);
    pager.count = 3;
    Frame();
    struct Case {
        int from;
        float dragBy;  // to the left when negative
        int to;
    };
    const Case cases[] = {
        {2, -100, 2},  // past the last page: stays and glides back
        {2, 30, 2},    // below the threshold of 40
        {2, 50, 1},
        {0, 60, 0},    // never below page 0
        {0, -41, 1},
    };
    for (const auto& c : cases) {
        pager.OnPageSelect(c.from);
        Seconds(2);
        const float start = -1536.0f * c.from;
        ASSERT_EQ(pager.panel->anchoredPosition().x, start);
        DragTo(pager, start + c.dragBy);
        EXPECT_EQ(pager.currentPage, c.to) << c.from << " by " << c.dragBy;
        Seconds(2);
        EXPECT_EQ(pager.panel->anchoredPosition().x, -1536.0f * c.to) << c.from << " by " << c.dragBy;
        EXPECT_EQ(SelectedDot(pager), c.to);
    }
}

TEST_F(PagerTest, GlideEasesTowardThePage) {
    auto& pager = Pager<game::PageScroll>(3);
    pager.count = 3;
    Frame();
    pager.OnPageSelect(1);
    Frame();
    // A quarter of the way a frame at 60 frames a second and speed 15.
    EXPECT_NEAR(pager.panel->anchoredPosition().x, -1536 * 0.25f, 0.01f);
    engine::PointerEventData data;
    pager.OnBeginDrag(data);  // a touch stops the glide
    const float held = pager.panel->anchoredPosition().x;
    Frame(5);
    EXPECT_EQ(pager.panel->anchoredPosition().x, held);
}

TEST_F(PagerTest, InfinitePagerWrapsItemsAndShowsDotsModuloCount) {
    auto& pager = Pager<game::InfinitePageScroll>(4);
    pager.totalCount = 4;
    Frame();
    auto& strip = pager.panel->gameObject();
    DragTo(pager, 300);  // to the right on page 0
    EXPECT_EQ(pager.currentPage, 0);
    EXPECT_EQ(strip.GetChild(0).name(), "Page0");

    std::vector<int> dots;
    for (int page = 1; page <= 5; ++page) {
        pager.OnPageSelect(page);
        dots.push_back(SelectedDot(pager));
    }
    EXPECT_EQ(dots, (std::vector<int>{1, 2, 3, 0, 1}));
    // Each step moved the first item behind the last, 1536 further on.
    EXPECT_EQ(strip.GetChild(3).name(), "Page0");
    EXPECT_EQ(strip.GetChild(3).transform().localPosition().x - strip.GetChild(2).transform().localPosition().x, 1536);
}

TEST_F(PagerTest, LettingGoStartsAutoAdvanceFirstAfterTenThenEveryFiveSeconds) {
    auto& pager = Pager<game::InfinitePageScroll>(4);
    pager.totalCount = 4;
    Frame();
    DragTo(pager, -10);  // a touch that changes nothing
    ASSERT_EQ(pager.currentPage, 0);
    Seconds(9.9f);
    EXPECT_EQ(pager.currentPage, 0);
    Seconds(0.2f);
    EXPECT_EQ(pager.currentPage, 1);
    Seconds(4.8f);
    EXPECT_EQ(pager.currentPage, 1);
    Seconds(0.3f);
    EXPECT_EQ(pager.currentPage, 2);

    // Touching it cancels the advance until the next release.
    engine::PointerEventData data;
    pager.OnBeginDrag(data);
    pager.panel->SetAnchoredPosition({-3072, 0});  // held on its page
    Seconds(12);
    EXPECT_EQ(pager.currentPage, 2);
    pager.OnEndDrag(data);
    Seconds(10.1f);
    EXPECT_EQ(pager.currentPage, 3);
}

}  // namespace
