/*
 * Checks a label that counts from its old number to a new one. The first test calls the curve
 * function alone with a start, an end and a fraction of the time. The others put the component
 * beside a Text, step a world by hand and read the number back from the label.
 */
#include "src/ui/CountingNumber.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TEST(CountValueTest, CountsFastThenSlowsIntoTheValueWithoutPassingIt) {
    struct Case {
        int from, to;
        float t;
        int shown;
    };
    // Fractions are cut towards the start in both directions: half way from 100 to 0 gives 12.5
    // and shows 13, and from -5 to 5 it gives 3.75 and shows 3.
    for (const Case& c : {
             Case{0, 100, 0, 0},
             Case{0, 100, 0.5f, 87},     // 1 - 0.5^3 of the way: most of it early
             Case{0, 100, 0.99f, 99},    // never the value before the end
             Case{0, 100, 1, 100},
             Case{0, 100, 1.5f, 100},
             Case{100, 0, 0.5f, 13},     // downwards, rounded towards where it started
             Case{100, 0, 0.99f, 1},
             Case{250, 250, 0.5f, 250},
             Case{-5, 5, 0.5f, 3},
         }) {
        EXPECT_EQ(CountValueAt(c.from, c.to, c.t), c.shown) << c.from << " to " << c.to << " at " << c.t;
    }
}

class CountingNumberTest : public ::testing::Test {
protected:
    CountingNumberTest() {
        auto& go = engine::GameObject::Create("Coins");
        text = &go.AddComponent<engine::Text>();
        counter = &go.AddComponent<CountingNumber>();
        counter->text = text;
        counter->format = [](int value) { return std::to_string(value) + " C"; };
    }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) world.Step(FRAME);
    }
    static constexpr float FRAME = 1.0f / 60;

    // Declared before the references, so it is destroyed after them.
    engine::World world;
    engine::Ref<engine::Text> text;
    engine::Ref<CountingNumber> counter;
};

TEST_F(CountingNumberTest, TheFirstValueShowsAtOnceAndAChangeCountsToTheNext) {
    counter->Show(500);
    EXPECT_EQ(text->text(), "500 C");
    counter->Show(750);
    world.Step(FRAME);
    // stoi stops at the first character that is no digit, so the " C" of the format does no harm.
    const int early = std::stoi(text->text());
    EXPECT_GE(early, 500);
    EXPECT_LT(early, 750);
    Seconds(CountingNumber::COUNT_SECONDS / 2);
    const int middle = std::stoi(text->text());
    EXPECT_GT(middle, early);
    EXPECT_LT(middle, 750);
    Seconds(CountingNumber::COUNT_SECONDS);
    EXPECT_EQ(text->text(), "750 C");
}

TEST_F(CountingNumberTest, ANewValueMidCountStartsFromWhatIsShownAndSetAtOnceStopsTheCount) {
    counter->Show(0);
    counter->Show(1000);
    // After a quarter of the time the curve stands near 578, since 1 - 0.75^3 is about 0.578. That
    // is above 200, so the next count runs downwards.
    Seconds(CountingNumber::COUNT_SECONDS / 4);
    const int shown = std::stoi(text->text());
    counter->Show(200);  // back down: from the number on screen, not from 1000
    world.Step(FRAME);
    const int next = std::stoi(text->text());
    EXPECT_LE(next, shown);
    EXPECT_GE(next, 200);
    counter->SetAtOnce(42);
    EXPECT_EQ(text->text(), "42 C");
    Seconds(CountingNumber::COUNT_SECONDS);
    EXPECT_EQ(text->text(), "42 C");
    EXPECT_EQ(counter->target(), 42);
}

TEST_F(CountingNumberTest, AHiddenNumberLandsOnItsValue) {
    counter->Show(10);
    counter->Show(90);
    world.Step(FRAME);
    // No frame is stepped after hiding, so the final value has to be written by the hiding itself.
    counter->gameObject().SetActive(false);
    EXPECT_EQ(text->text(), "90 C");
    counter->Show(95);  // while hidden: at once
    EXPECT_EQ(text->text(), "95 C");
}

}  // namespace
}  // namespace game
