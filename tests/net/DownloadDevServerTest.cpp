/*
 * Runs the client's downloads against a real server on loopback, where the scripted client of the
 * other download tests is not involved. An image goes through a coroutine that decodes and caches
 * it, and an archive is saved to disk and then unpacked. The handlers collect their answers, and
 * frames are stepped until one arrives.
 */
#include "NetFixture.h"

#include "engine/formats/ZipExtraction.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/WorkerPool.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// Downloads over libcurl from the devserver on loopback.
class DownloadDevServerTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        StartDevServer();
        base = "http://127.0.0.1:" + std::to_string(server->Port());
    }
    void TearDown() override {
        // Worker jobs have to finish before the base fixture is torn down under them.
        engine::WorkerPool::Instance().WaitIdle();
        NetTest::TearDown();
    }
    std::string base;
    // Takes its path from the base fixture's folder, which is constructed before this member.
    const std::string cache = folder.File("cache");
};

TEST_F(DownloadDevServerTest, AnImageArrivesAsASpriteAndIsCachedUnderItsName) {
    std::vector<std::optional<engine::Sprite>> sprites;
    auto handler = [&](std::optional<engine::Sprite> sprite) { sprites.push_back(std::move(sprite)); };
    engine::StartCoroutine(api(), api().DownloadImage(base + "/images/cards/17.png?w=12&h=6", cache, "17.png", handler));
    ASSERT_TRUE(StepUntil([&] { return !sprites.empty(); }));
    ASSERT_TRUE(sprites[0]);
    EXPECT_EQ(sprites[0]->texture->width, 12);
    EXPECT_EQ(sprites[0]->texture->height, 6);
    EXPECT_TRUE(fs::is_regular_file(cache + "/17.png"));

    engine::StartCoroutine(api(), api().DownloadImage(base + "/images/cards/17.png?w=12&h=6", cache, "17.png", handler));
    ASSERT_TRUE(StepUntil([&] {
        // Idling the workers inside the condition lets a file read finish between two frames.
        engine::WorkerPool::Instance().WaitIdle();
        return sprites.size() == 2;
    }));
    EXPECT_TRUE(sprites[1]);
    EXPECT_EQ(Requests().size(), 1u);  // the second came from the cache
}

TEST_F(DownloadDevServerTest, TheTeamLogoArchiveIsSavedAndExtractsInsideItsFolder) {
    std::vector<bool> answers;
    api().Download(base + "/teams/TeamLogos.zip", cache, "TeamLogos.zip", [&](bool done) { answers.push_back(done); });
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});

    // The archive is unpacked from the saved file, so this also shows that it arrived whole.
    const engine::ZipExtractResult result = engine::ExtractZipFile(cache + "/TeamLogos.zip", folder.File("LogoImages"));
    EXPECT_TRUE(result.Succeeded()) << result.error;
    // Named by the teams' decimal ids, as the app asks for them.
    EXPECT_TRUE(fs::is_regular_file(folder.File("LogoImages/1_logo.png")));
    EXPECT_TRUE(fs::is_regular_file(folder.File("LogoImages/2_helmet.png")));

    // Both downloads record into the same vector. Left uncleared, the first answer would end the
    // next wait at once.
    answers.clear();
    api().Download(base + "/teams/missing.zip", cache, "missing.zip", [&](bool done) { answers.push_back(done); });
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(fs::exists(cache + "/missing.zip"));
}

}  // namespace
}  // namespace game::testing
