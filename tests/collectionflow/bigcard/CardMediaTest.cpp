/*
 * Checks that a big card plays its video from the cache folder or the network, and that a pinch
 * rescales a card. The video test seeds one of two files on disk and counts requests; the pinch
 * test feeds made-up touches through the feature registry and lets frames drive the zoom.
 */
#include "collection/CardViewFixture.h"

#include "src/base/FeatureRegistry.h"
#include "src/collection/bigcard/PinchTouches.h"
#include "src/collection/bigcard/Zoom.h"

#include "engine/device/DeviceFolders.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using CardMediaTest = CardViewTest;

TEST_F(CardMediaTest, AVideoCardPlaysItsCachedOrFetchedVideoOnceTheFrontShows) {
    const std::string folder = engine::DeviceFolders::TemporaryCache() + "/TBImages";
    std::filesystem::create_directories(folder);
    { std::ofstream(folder + "/cached.mp4") << "video"; }
    // Just cached.mp4 was written beforehand, so it must play with no GET, while fetched.mp4 costs
    // one GET and must end up in the same folder.
    for (const char* name : {"cached.mp4", "fetched.mp4"}) {
        SCOPED_TRACE(name);
        Card card = Owned("c1");
        card.is_video = true;
        card.video_url = std::string("http://test/videos/") + name;
        BigCardView& view = Open(card);
        harness.StepSeconds(1);
        ASSERT_TRUE(view.streamVideo);
        EXPECT_TRUE(view.streamVideo->IsPlaying());
        EXPECT_TRUE(Exists(folder + "/" + name));
        engine::Destroy(view.gameObject());
        Frames(1);
    }
    EXPECT_EQ(SentTo("GET http://test/videos/cached.mp4"), 0);
    EXPECT_EQ(SentTo("GET http://test/videos/fetched.mp4"), 1);
}

TEST_F(CardMediaTest, APinchScalesTheCardInsideItsBoundsOrRunsTheActionAtABound) {
    const Zoom::Touch left{{100, 0}, {10, 0}}, right{{300, 0}, {-10, 0}};  // 220 apart before, 200 now
    // The expected 1.0 equals 1.5 less 20 * 0.5 * 0.05, where 20 is the distance lost between the
    // touches.
    const engine::Vector2 pinched = Zoom::PinchScale({1.5f, 1.5f}, left, right, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(pinched.x, 1.0f);
    EXPECT_FLOAT_EQ(pinched.y, 1.0f);

    auto& card = engine::GameObject::Create("Zoomed");
    auto& zoom = card.AddComponent<Zoom>();
    zoom.Target = &card.transform();
    zoom.minScale = {1, 1};
    zoom.maxScale = {2, 2};
    card.transform().SetLocalScale({1.2f, 1.2f, 1});
    int outs = 0;
    struct MovingApart final : PinchTouches {
        std::vector<Zoom::Touch> Touches() const override { return {{{100, 0}, {-50, 0}}, {{300, 0}, {50, 0}}}; }
    } touches;
    // The registry is handed a local object, so it has to be withdrawn before the test ends.
    FeatureRegistry::Current().Replace<PinchTouches>(touches, "test");
    Frames(1);
    EXPECT_GT(card.transform().localScale().x, 1.2f);
    EXPECT_LE(card.transform().localScale().x, 2.0f);
    // Set after the first frame, so that frame shows plain scaling; the next 60 push the scale
    // against its bound.
    zoom.zoomout = [&outs] { ++outs; };
    Frames(60);
    FeatureRegistry::Current().Withdraw<PinchTouches>(touches);
    EXPECT_GT(outs, 0);
    EXPECT_LE(card.transform().localScale().x, 2.0f);
}

}  // namespace
}  // namespace game::testing
