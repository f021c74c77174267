#include "GalleryWalkFixture.h"

#include "engine/testing/HarnessSight.h"
#include "engine/testing/LayoutAudit.h"
#include "engine/testing/ObjectPath.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The gallery's walks, headless against the sample devserver, each walked once. Where a walk takes
// each screenshot:
// - its layout holds: no siblings of a group, a table or a pool overlap or stray from their line,
//   every seen text's lines fit its rectangle, every control lies on the screen and clear of the
//   bars, and every text of a pop-up shows somewhere;
// - every text a person can see there (not covered by what is drawn over it) stands out from what
//   is drawn beneath it by at least 4.5:1 (3:1 from 24 pixels up), as the renderer measures it.
class GalleryTest : public app_testing::GalleryWalkTest {
protected:
    // The walk's screens; its count of screenshots says it went the whole way.
    void ExpectEveryScreenLaysOutAndReadsWell(const std::string& walk, std::size_t screenCount) {
        std::ostringstream layout, contrast, unread;
        Walk(walk, [&](const std::string& screen, engine::Harness& harness, engine::OffscreenRenderer& renderer) {
            const auto texts = renderer.MeasureTextFit(harness.world());
            for (const engine::LayoutFault& fault : engine::FindLayoutFaults(harness.world(), texts))
                layout << screen << ": " << fault.path << ": " << fault.what << "\n";
            int seen = 0;
            for (const engine::TextContrast& text : renderer.MeasureTextContrast(harness.world())) {
                // A text under something drawn over it (a panel's title under the top bar) is not seen.
                const engine::GameObject* go = text.object;  // rows of a list share one path
                if (go && !engine::detail::IsSeen(*go)) continue;
                ++seen;
                if (!text.passes())
                    contrast << screen << ": " << (go ? engine::detail::IndexedPath(*go) : text.path) << " \"" << text.text
                             << "\" " << text.ratio << ":1 at " << text.pixelSize << " px, needs " << text.required << ":1\n";
            }
            if (seen == 0) unread << screen << " ";
        });
        EXPECT_EQ(screens.size(), screenCount) << "the walk stopped after " << (screens.empty() ? "none" : screens.back());
        EXPECT_EQ(layout.str(), "");
        EXPECT_EQ(contrast.str(), "");
        // The check looked at texts (the intro may still be fading in when its picture is taken).
        EXPECT_EQ(unread.str().find("-home"), std::string::npos) << "the screens that showed no text: " << unread.str();
    }
};

TEST_F(GalleryTest, EveryGuestScreenLaysOutAndReadsWell) { ExpectEveryScreenLaysOutAndReadsWell(GUEST_WALK, 35); }

TEST_F(GalleryTest, EveryPlayerScreenLaysOutAndReadsWell) { ExpectEveryScreenLaysOutAndReadsWell(PLAYER_WALK, 14); }

TEST_F(GalleryTest, EveryMarketScreenLaysOutAndReadsWell) { ExpectEveryScreenLaysOutAndReadsWell(MARKET_WALK, 13); }

TEST_F(GalleryTest, EveryContestScreenLaysOutAndReadsWell) { ExpectEveryScreenLaysOutAndReadsWell(CONTEST_WALK, 12); }

}  // namespace
