/*
 * Checks how a carousel item takes its scale, sorting order and centred flag from its distance to
 * a marker, and how it glides to a given position. Each item is created beside the marker under
 * one parent, then stepped until its gradual changes have settled.
 */
#include "src/ui/ItemSizeController.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A carousel item at some distance from the centre marker, settled over many frames.
class ItemSizeControllerTest : public ::testing::Test {
protected:
    // Marker and item share a parent and the marker is never moved, so the item's x position
    // serves as its distance.
    ItemSizeController& Item(float distance) {
        auto& go = engine::GameObject::Create("Item", &carousel);
        go.transform().SetAnchoredPosition({distance, 0});
        go.AddComponent<engine::Canvas>();
        auto& item = go.AddComponent<ItemSizeController>();
        item.mCenterToCompare = engine::Ref<engine::RectTransform>(marker.transform());
        return item;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.05f);
    }

    engine::World world;
    engine::GameObject& carousel = engine::GameObject::Create("Carousel");
    engine::GameObject& marker = engine::GameObject::Create("Centre", &carousel);
};

TEST_F(ItemSizeControllerTest, ScaleAndOrderFollowTheDistanceBand) {
    struct Case {
        float distance, scale;
        int order;
        bool centred;
    };
    // One case for each band. The -20 row shows that the side does not matter, and only the item
    // at the centre is raised to order 4.
    const Case cases[] = {{2, 1.2f, 4, true}, {-20, 1, 3, false}, {30, 0.8f, 3, false}, {50, 0.6f, 3, false}};
    for (const auto& c : cases) {
        auto& item = Item(c.distance);
        // Three seconds, long enough for the scale to come within the tolerance of its target.
        Frames(60);
        EXPECT_NEAR(item.transform().localScale().x, c.scale, 1e-3) << c.distance;
        EXPECT_EQ(item.GetComponent<engine::Canvas>()->sortingOrder(), c.order) << c.distance;
        EXPECT_EQ(item.mIsInCenter, c.centred) << c.distance;
        engine::Destroy(item.gameObject());
    }
}

TEST_F(ItemSizeControllerTest, FarItemKeepsItsScaleAndGroupToCenterGlides) {
    auto& item = Item(70);
    item.transform().SetLocalScale({0.7f, 0.7f, 0.7f});
    // Scale and target are set alike, so any change would have to come from the distance bands,
    // and 70 lies beyond them.
    item.mTargetScale = {0.7f, 0.7f, 0.7f};
    Frames(30);
    EXPECT_FLOAT_EQ(item.transform().localScale().x, 0.7f);

    item.GroupToCenter({10, 5, 0});
    Frames(1);  // a twentieth of a second closes 52.5 % of the way
    // From 70 to 10 is 60 units, and 52.5 % of that is 31.5, which leaves 38.5.
    EXPECT_NEAR(item.transform().anchoredPosition().x, 70 + (10 - 70) * 0.525f, 1e-3);
    Frames(60);
    EXPECT_NEAR(item.transform().anchoredPosition().x, 10, 1e-3);
    // Once it rests at 10 the item is within the centre band, so it also grows to full scale.
    EXPECT_NEAR(item.transform().localScale().x, 1.2f, 1e-3);
}

}  // namespace
}  // namespace game
