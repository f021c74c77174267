#include "GalleryWalkFixture.h"

#include "engine/testing/LayoutAudit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using GalleryLayoutTest = app_testing::GalleryWalkTest;

// The gallery's walk, headless against the sample devserver: where it takes each screenshot,
// no siblings of a group, a table or a pool overlap or stray from their line, every seen text's
// lines fit its rectangle, every control lies on the screen and clear of the bars, and every
// text of a pop-up shows somewhere.
// TODO: known to fail: today's screens still break these rules (the drawer parked beside the top
// bar, cut captions, the user list, the pack pop-up); enable once they are fixed.
TEST_F(GalleryLayoutTest, EveryGalleryScreenLaysOutRight) {
    std::ostringstream failures;
    Walk([&](const std::string& screen, engine::Harness& harness, engine::OffscreenRenderer& renderer) {
        const auto texts = renderer.MeasureTextFit(harness.world());
        for (const engine::LayoutFault& fault : engine::FindLayoutFaults(harness.world(), texts))
            failures << screen << ": " << fault.path << ": " << fault.what << "\n";
    });
    EXPECT_FALSE(screens.empty());
    EXPECT_EQ(failures.str(), "");
}

}  // namespace
