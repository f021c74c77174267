/*
 * Tests how the intro scene gives way to the launch scene, depending on the storage permission.
 * With the permission pending, the hub stays uninitialised and the scene stays put until the
 * permission is granted and CONTINUE is tapped. With it granted, the hub starts on the first frame
 * and the launch scene follows.
 */
#include "tests/signin/SignInFixture.h"

namespace game::testing {
namespace {

int ActiveScene() { return engine::SceneManager::GetActiveScene().buildIndex(); }
constexpr int LAUNCH = static_cast<int>(SceneType::Launch);

class VideolaunchPendingTest : public SignInTest {
protected:
    // The two fixtures differ in the second argument alone: false leaves the permission pending,
    // true grants it.
    VideolaunchPendingTest() : SignInTest(true, false) {}
};

class VideolaunchGrantedTest : public SignInTest {
protected:
    VideolaunchGrantedTest() : SignInTest(true, true) {}
};

TEST_F(VideolaunchPendingTest, TheIntroEndingWhileThePermissionIsPendingWaitsAndTheLaunchSceneFollowsTheStartUp) {
    bool initialisedAtLoad = false;
    // The hub's state is captured as the scene loads, since a check afterwards could not show
    // which came first.
    auto loaded = engine::SceneManager::sceneLoaded().Subscribe([&](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.buildIndex() == LAUNCH) initialisedAtLoad = hub->IsInitialised();
    });
    harness.StepSeconds(5);  // the intro is 3 s long; the refusal's explanation waits
    EXPECT_EQ(ActiveScene(), static_cast<int>(SceneType::Video));
    EXPECT_FALSE(hub->IsInitialised());

    // Granted before the tap, so that CONTINUE finds the permission in place.
    engine::Permissions::Instance().SetGranted(Storage(), true);
    ASSERT_TRUE(harness.Tap("CONTINUE"));
    EXPECT_TRUE(harness.StepUntil([] { return ActiveScene() == LAUNCH; }, 5));
    EXPECT_TRUE(initialisedAtLoad);
}

TEST_F(VideolaunchGrantedTest, AGrantedPermissionStartsAtOnceWhateverTheIntroIsDoing) {
    harness.StepFrames(1);  // the intro scene's start
    EXPECT_TRUE(hub->IsInitialised());
    // The limit of 1 s is shorter than the 3 s intro, so passing shows that the intro's end was
    // not awaited.
    EXPECT_TRUE(harness.StepUntil([] { return ActiveScene() == LAUNCH; }, 1));
}

}  // namespace
}  // namespace game::testing
