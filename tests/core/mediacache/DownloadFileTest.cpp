/*
 * Covers the three ways a remote image request can end: served from the cache folder, answered
 * with null, or fetched, stored and delivered. The callback runs in each case, so callers can
 * count on an answer. A spinner is attached to the given parent only while a download is pending,
 * and two requests for one parent share it.
 */
#include "src/core/services/Spinner.h"
#include "MediaCacheFixture.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Layout.h"

namespace game {
namespace {

using engine::FakeReply;
using engine::HttpMethod;

const std::string CARD_URL = "http://cdn.test/cards/17.png";
// An instantiated template carries this suffix, so the name must be the panel's name below plus
// "(Clone)".
constexpr char SPINNER_COPY[] = "Loading_new_Animation(Clone)";

// The hub's file-cached loader, as every remote image reaches the screens.
class DownloadFileTest : public testing::MediaCacheTest {
protected:
    DownloadFileTest() {
        // A bare panel stands in for the real spinner; only its name matters, since Spinners
        // counts by it.
        engine::Resources::ReplaceTemplate(Spinner::TEMPLATE, [](engine::TemplateBuilder& b) -> engine::GameObject& {
            return b.Panel("Loading_new_Animation", engine::Centered(100, 100));
        });
    }
    ~DownloadFileTest() override { engine::Resources::UnregisterTemplate(Spinner::TEMPLATE); }

    std::string CacheFolder() const { return folder.File("cache/TBImages"); }
    // Looks at direct children only, which is where the loader attaches the spinner.
    int Spinners() const {
        int count = 0;
        for (const auto& child : cell.children()) count += child->name() == SPINNER_COPY;
        return count;
    }

    engine::GameObject& cell = engine::GameObject::Create("Cell");
    const std::string png = testing::Png(5, 5);
};

TEST_F(DownloadFileTest, ACachedFileIsDeliveredWithoutARequestOnlineOrOffline) {
    Put(CacheFolder(), "17.png", png);
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        NetworkCheck::DeviceReachability().SetReachable(online);
        std::vector<std::shared_ptr<engine::Sprite>> answers;
        gameManager.DownloadFile(CARD_URL, CacheFolder(), "17.png", &cell,
                                 [&answers](std::shared_ptr<engine::Sprite> s) { answers.push_back(std::move(s)); });
        Frames();
        ASSERT_EQ(answers.size(), 1u);
        ASSERT_TRUE(answers[0]);
        EXPECT_EQ(answers[0]->name, "17.png");
        EXPECT_EQ(Spinners(), 0);  // a cached file shows no spinner
    }
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(DownloadFileTest, WithoutAnAddressOrOfflineWithoutAFileNothingComes) {
    Put(CacheFolder(), "17.png", png);
    std::vector<std::shared_ptr<engine::Sprite>> answers;
    auto record = [&answers](std::shared_ptr<engine::Sprite> s) { answers.push_back(std::move(s)); };
    // The file is cached, yet an empty address still answers null.
    gameManager.DownloadFile("", CacheFolder(), "17.png", &cell, record);
    NetworkCheck::DeviceReachability().SetReachable(false);
    // Nothing was stored under 18.png, so being offline leaves no source for it.
    gameManager.DownloadFile(CARD_URL, CacheFolder(), "18.png", &cell, record);
    Frames();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0]);
    EXPECT_FALSE(answers[1]);
    EXPECT_EQ(Spinners(), 0);
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(DownloadFileTest, AnUncachedFileShowsOneSpinnerPerParentUntilItArrives) {
    FakeReply slow = FakeReply::Text(png);
    // The delay keeps the download pending while the spinner count is checked; without it the
    // reply could arrive too soon.
    slow.delayPolls = 5;
    http->Script(HttpMethod::Get, CARD_URL, slow);
    int answers = 0;
    // Adds 1 only for a real sprite, so the 2 expected below also rules out null answers.
    auto count = [&answers](std::shared_ptr<engine::Sprite> s) { answers += s != nullptr; };
    gameManager.DownloadFile(CARD_URL, CacheFolder(), "17.png", &cell, count);
    gameManager.DownloadFile(CARD_URL, CacheFolder(), "17.png", &cell, count);  // a recycled cell
    EXPECT_EQ(Spinners(), 1);
    // Ten frames outlast the five delayed polls.
    Frames(10);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(Spinners(), 0);
    EXPECT_TRUE(std::filesystem::exists(CacheFolder() + "/17.png"));
}

}  // namespace
}  // namespace game
