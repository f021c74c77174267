/*
 * Measures an input field's caret by scanning offscreen frames for red pixels, which take in the
 * red text and the caret alike. The frame with text alone is the baseline for the lit and dark
 * frames that follow, so the text must be drawn before the field is activated. Each Draw also
 * steps the world by a sixtieth of a second, so the number of draws moves the blink along.
 */
#include "RenderFixture.h"

#include "engine/render/FontLocator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace rendertest {
namespace {

// Where the red pixels lie, in screen space.
struct RedExtent {
    int count = 0;
    // The inverted start values let the first hit set both ends of each span; with no hit, count
    // stays 0 and the spans mean nothing.
    int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
};

class CaretRenderTest : public RenderTest {
protected:
    void SetUp() override {
        if (!engine::FindDefaultFont()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
        field.textComponent->SetColor(engine::Color{1, 0, 0, 1});
    }
    RedExtent Red() const {
        RedExtent e;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const engine::Rgba32 c = At(x, y);
                if (!(c.r > 100 && c.g < 60 && c.b < 60)) continue;
                ++e.count;
                e.minX = std::min(e.minX, x), e.maxX = std::max(e.maxX, x);
                e.minY = std::min(e.minY, y), e.maxY = std::max(e.maxY, y);
            }
        return e;
    }

    engine::InputField& field =
        builder.InputField(canvas, "Field", "", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {10, 20}, {180, 70}));
};

TEST_F(CaretRenderTest, AFocusedFieldDrawsItsCaretAfterTheTextWhileLit) {
    field.SetText("ab");
    Draw();
    const RedExtent text = Red();
    ASSERT_GT(text.count, 20);

    field.ActivateInputField();
    Draw();
    const RedExtent lit = Red();
    EXPECT_GT(lit.maxX, text.maxX) << "the caret stands after the text";
    EXPECT_LE(lit.maxX, text.maxX + 8);
    EXPECT_GE(lit.maxY - lit.minY, text.maxY - text.minY) << "a line high";

    // With the lit frame's one step, these 1 + 32 + 1 steps make 35 since activation, about 0.58
    // s, just past the half second.
    Draw();
    for (int i = 0; i < 32; ++i) world.Step(1.0f / 60);
    Draw();
    EXPECT_EQ(Red().count, text.count) << "dark in the second half second";

    field.SetText("");
    Draw();  // setting the text shows the caret again, at the start
    const RedExtent empty = Red();
    EXPECT_GT(empty.count, 0);
    EXPECT_LT(empty.maxX, 30) << "at the left of an empty field";

    field.DeactivateInputField();
    Draw();
    EXPECT_EQ(Red().count, 0) << "no caret without the focus";
}

}  // namespace
}  // namespace rendertest
