#include "src/minigames/kicktactoe/KickField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

struct Flight {
    std::optional<KickField::Result> result;
    int results = 0;
    int openRow = -1;
    bool hitSide = false;
    engine::Vector2 end;
};

// The finger swiped from the ball along the aim to a point: far enough that its height reads
// below the fire line.
engine::Vector2 SwipedTo(const KickField& field, engine::Vector2 along) {
    const engine::Vector2 d = along - field.aimFrom;
    return field.aimFrom + d * 1.6f;
}

// Kicks once with the finger put down on the ball and swiped along the aim through that world
// point (the aim runs from the marker below the ball to the finger), the bar held at value;
// steps two seconds of frames.
Flight Kick(engine::Vector2 finger, float value, int target) {
    KickField field;
    field.GameOn = true;
    field.ResetBall(target);
    Flight flight;
    field.onResult = [&flight](KickField::Result result) {
        flight.result = result;
        ++flight.results;
    };
    field.BallForce = value;
    field.PointerDown(KickField::REST);
    field.PointerMove(SwipedTo(field, finger));
    field.PointerUp();
    for (int frame = 0; frame < 120; ++frame) {
        field.Update(1.0f / 60, value);
    }
    flight.openRow = field.OpenedRow();
    flight.hitSide = field.SideColliderCheck();
    flight.end = field.BallPosition();
    return flight;
}

TEST(KickField, AKickEndsInOneResultByWhereTheBallGoes) {
    struct Case {
        const char* what;
        engine::Vector2 finger;
        float value;
        int target;
        KickField::Result result;
        int row;
        bool side;
    };
    const std::vector<Case> cases = {
        {"straight at the top middle cell", {0, -0.5f}, 450, 2, KickField::Result::Hit, 0, false},
        {"the top row, another cell", {0, -0.5f}, 450, 5, KickField::Result::Miss, 0, false},
        {"the middle row's middle cell", {0, -0.5f}, 350, 5, KickField::Result::Hit, 1, false},
        {"the bottom row, a little left: still the middle cell", {-0.3f, -0.5f}, 250, 8, KickField::Result::Hit, 2, false},
        {"the top right cell", {0.4f, -0.5f}, 450, 3, KickField::Result::Hit, 0, false},
        {"wide right: the post, then it falls out", {0.8f, -0.6f}, 450, 3, KickField::Result::Miss, -1, true},
    };
    for (const Case& c : cases) {
        const Flight flight = Kick(c.finger, c.value, c.target);
        ASSERT_TRUE(flight.result.has_value()) << c.what;
        EXPECT_EQ(*flight.result, c.result) << c.what;
        EXPECT_EQ(flight.results, 1) << c.what;
        EXPECT_EQ(flight.openRow, c.row) << c.what;
        EXPECT_EQ(flight.hitSide, c.side) << c.what;
    }
}

TEST(KickField, NoKickWithoutTheFingerOnTheBallOrWhileFrozen) {
    struct Case {
        const char* what;
        engine::Vector2 down;
        bool frozen;
        bool gameOn;
    };
    const std::vector<Case> cases = {
        {"the finger is not on the ball", {3, 3}, false, true},
        {"the info pop-up is open", KickField::REST, true, true},
        {"play has not started", KickField::REST, false, false},
    };
    for (const Case& c : cases) {
        KickField field;
        field.GameOn = c.gameOn;
        field.frozen = c.frozen;
        field.ResetBall(2);
        field.BallForce = 450;
        int results = 0;
        field.onResult = [&results](KickField::Result) { ++results; };
        field.PointerDown(c.down);
        field.PointerMove({0, 1});
        EXPECT_FALSE(field.PointerUp()) << c.what;
        for (int frame = 0; frame < 90; ++frame) field.Update(1.0f / 60, 450);
        EXPECT_EQ(results, 0) << c.what;
        EXPECT_FALSE(field.BallProgress()) << c.what;
        EXPECT_NEAR(field.BallPosition().y, KickField::REST.y, 1e-4) << c.what;
    }
}

TEST(KickField, TheBallShrinksInFlightAndComesBackWhole) {
    KickField field;
    field.GameOn = true;
    field.ResetBall(2);
    field.BallForce = 450;
    field.PointerDown(KickField::REST);
    field.PointerMove(SwipedTo(field, {0, -0.5f}));
    field.PointerUp();
    for (int frame = 0; frame < 60; ++frame) field.Update(1.0f / 60, 450);
    EXPECT_LT(field.BallScale(), 0.31f);
    EXPECT_LT(field.BallLife(), 1.0f);
    field.ResetBall(4);
    EXPECT_FLOAT_EQ(field.BallScale(), 1);
    EXPECT_FLOAT_EQ(field.BallLife(), 1);
    EXPECT_FALSE(field.CheckCollided());
    EXPECT_NEAR(field.BallPosition().x, KickField::REST.x, 1e-5);
}

TEST(KickField, AFingerOnTheBallKicksOnlyOnceSwipedPastTheLine) {
    KickField field;
    field.GameOn = true;
    field.ResetBall(2);
    field.BallForce = 450;
    int results = 0;
    field.onResult = [&results](KickField::Result) { ++results; };
    // Down on the ball and moved about on it: the finger reads above the line, nothing flies.
    field.PointerDown(KickField::REST);
    for (engine::Vector2 at : {engine::Vector2{0.3f, -0.6f}, engine::Vector2{-0.4f, 0.1f}, engine::Vector2{0, 0.19f}}) {
        field.PointerMove(at);
        EXPECT_GE(KickField::FingerHeight(at), KickField::FIRE_HEIGHT);
        EXPECT_FALSE(field.BallProgress());
    }
    // Lifting it cancels the kick: a later move fires nothing.
    EXPECT_FALSE(field.PointerUp());
    field.PointerMove({0, 1.5f});
    for (int frame = 0; frame < 30; ++frame) field.Update(1.0f / 60, 450);
    EXPECT_FALSE(field.BallProgress());
    EXPECT_NEAR(field.BallPosition().y, KickField::REST.y, 1e-4);
    // Down again and swiped up toward the goal: the kick fires as the line is crossed.
    field.PointerDown(KickField::REST);
    field.PointerMove({0, 0.25f});
    EXPECT_TRUE(field.BallProgress());
    EXPECT_TRUE(field.PointerUp());
}

TEST(KickField, ABallThatFallsOutIsAMissOnlyOnceItHasShrunkAway) {
    // A weak kick barely rises and drops past -1.2 while the ball is still large.
    KickField field;
    field.GameOn = true;
    field.ResetBall(2);
    field.BallForce = 60;
    std::optional<float> scaleAtMiss;
    field.onResult = [&](KickField::Result result) {
        EXPECT_EQ(result, KickField::Result::Miss);
        scaleAtMiss = field.BallScale();
    };
    field.PointerDown(KickField::REST);
    field.PointerMove({0, 0.25f});
    field.PointerUp();
    bool belowWhileLarge = false;
    for (int frame = 0; frame < 120 && !scaleAtMiss; ++frame) {
        const bool below = field.BallPosition().y < KickField::FALL_OUT_HEIGHT;
        if (below && field.BallScale() >= 0.31f) belowWhileLarge = true;
        const float before = field.BallScale();
        field.Update(1.0f / 60, 250);
        if (scaleAtMiss) EXPECT_GE(before, 0.31f);  // the frame before it was not yet small
    }
    EXPECT_TRUE(belowWhileLarge);
    ASSERT_TRUE(scaleAtMiss.has_value());
    EXPECT_LT(*scaleAtMiss, 0.31f);
    // Out of the picture: the ball is hidden until it is put back.
    EXPECT_FALSE(field.BallShown());
    field.ResetBall(2);
    EXPECT_TRUE(field.BallShown());
}

}  // namespace
}  // namespace game::testing
