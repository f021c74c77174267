#include "GalleryWalkFixture.h"

#include "engine/testing/LayoutAudit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {


// The gallery's walk, headless against the sample devserver: where it takes each screenshot,
// no siblings of a group, a table or a pool overlap or stray from their line, every seen text's
// lines fit its rectangle, every control lies on the screen and clear of the bars, and every
// text of a pop-up shows somewhere.
class GalleryLayoutTest : public app_testing::GalleryWalkTest {
protected:
    // Every screen of one walk; the walks are tests of their own, so they run side by side.
    void ExpectEveryScreenLaysOutRight(const std::string& walk) {
        std::ostringstream failures;
        Walk(walk, [&](const std::string& screen, engine::Harness& harness, engine::OffscreenRenderer& renderer) {
            const auto texts = renderer.MeasureTextFit(harness.world());
            for (const engine::LayoutFault& fault : engine::FindLayoutFaults(harness.world(), texts))
                failures << screen << ": " << fault.path << ": " << fault.what << "\n";
        });
        EXPECT_FALSE(screens.empty());
        EXPECT_EQ(failures.str(), "");
    }
};

TEST_F(GalleryLayoutTest, EveryGuestScreenLaysOutRight) { ExpectEveryScreenLaysOutRight(GUEST_WALK); }

TEST_F(GalleryLayoutTest, EveryPlayerScreenLaysOutRight) { ExpectEveryScreenLaysOutRight(PLAYER_WALK); }

TEST_F(GalleryLayoutTest, EveryMarketScreenLaysOutRight) { ExpectEveryScreenLaysOutRight(MARKET_WALK); }

TEST_F(GalleryLayoutTest, EveryContestScreenLaysOutRight) { ExpectEveryScreenLaysOutRight(CONTEST_WALK); }

}  // namespace
