#include "GalleryWalkFixture.h"

#include "engine/testing/HarnessSight.h"
#include "engine/testing/ObjectPath.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {


// The gallery's walks, headless against the sample devserver: where a walk takes each screenshot,
// every text a person can see there (not covered by what is drawn over it) stands out from what is
// drawn beneath it by at least 4.5:1 (3:1 from 24 pixels up), as the renderer measures it.
class GalleryContrastTest : public app_testing::GalleryWalkTest {
protected:
    // The walk's screens; its count of screenshots says it went the whole way.
    void ExpectEveryTextReadsWell(const std::string& walk, std::size_t screenCount) {
        std::ostringstream failures, unread;
        Walk(walk, [&](const std::string& screen, engine::Harness& harness, engine::OffscreenRenderer& renderer) {
            int seen = 0;
            for (const engine::TextContrast& text : renderer.MeasureTextContrast(harness.world())) {
                // A text under something drawn over it (a panel's title under the top bar) is not seen.
                const engine::GameObject* go = text.object;  // rows of a list share one path
                if (go && !engine::detail::IsSeen(*go)) continue;
                ++seen;
                if (!text.passes())
                    failures << screen << ": " << (go ? engine::detail::IndexedPath(*go) : text.path) << " \"" << text.text << "\" " << text.ratio
                             << ":1 at " << text.pixelSize << " px, needs " << text.required << ":1\n";
            }
            if (seen == 0) unread << screen << " ";
        });
        EXPECT_EQ(screens.size(), screenCount) << "the walk stopped after " << (screens.empty() ? "none" : screens.back());
        EXPECT_EQ(failures.str(), "");
        // The check looked at texts (the intro may still be fading in when its picture is taken).
        EXPECT_EQ(unread.str().find("-home"), std::string::npos) << "the screens that showed no text: " << unread.str();
    }
};

TEST_F(GalleryContrastTest, EveryTextOfEveryGuestScreenReadsWell) { ExpectEveryTextReadsWell(GUEST_WALK, 35); }

TEST_F(GalleryContrastTest, EveryTextOfEveryPlayerScreenReadsWell) { ExpectEveryTextReadsWell(PLAYER_WALK, 14); }

TEST_F(GalleryContrastTest, EveryTextOfEveryMarketScreenReadsWell) { ExpectEveryTextReadsWell(MARKET_WALK, 13); }

TEST_F(GalleryContrastTest, EveryTextOfEveryContestScreenReadsWell) { ExpectEveryTextReadsWell(CONTEST_WALK, 12); }

}  // namespace
