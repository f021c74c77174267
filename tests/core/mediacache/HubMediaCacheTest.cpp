/*
 * Checks where the cache looks for a picture, what it hands back and when it goes to the network.
 * Tests put files into the fixture's scratch folders or script an HTTP reply, ask through Answers,
 * then judge the list of sprites, the request count and the files on disk. The list tells three
 * outcomes apart: no entry when the callback was not called, a null entry, and a sprite, which may
 * be the shared placeholder.
 */
#include "MediaCacheFixture.h"

#include "src/core/mediacache/HubMediaCache.h"

namespace game {
namespace {

using engine::FakeReply;
using engine::HttpMethod;

const std::string PIC_URL = "http://cdn.test/users/42/me.png";

class HubMediaCacheTest : public testing::MediaCacheTest {
protected:
    // Asks for a picture and collects every answer after the frames it takes.
    std::vector<std::shared_ptr<engine::Sprite>> Answers(const std::function<void(HubMediaCache::SpriteCallback)>& ask) {
        // The callback holds this local by reference, so an answer that arrives after the return
        // would write to a dead vector. Frames() has to run before that.
        std::vector<std::shared_ptr<engine::Sprite>> answers;
        ask([&answers](std::shared_ptr<engine::Sprite> sprite) { answers.push_back(std::move(sprite)); });
        Frames();
        return answers;
    }

    HubMediaCache cache{hub};
    // Six by three pixels, a size the other test pictures do not share, so a width of 6 proves
    // which file was read.
    const std::string png = testing::Png(6, 3);
};

TEST_F(HubMediaCacheTest, CreateSpriteMakesACentredSpriteOfAGoodImageOnly) {
    Put(folder.File("pics"), "good.png", png);
    // The name ends in .png but the bytes are text, so only a failed decode can reject it.
    Put(folder.File("pics"), "bad.png", "<html>not an image</html>");
    auto sprite = HubMediaCache::CreateSprite(folder.File("pics"), "good.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "good.png");
    EXPECT_EQ(sprite->rect.width, 6);
    EXPECT_EQ(sprite->rect.height, 3);
    EXPECT_EQ(sprite->pivot.x, 0.5f);
    EXPECT_EQ(sprite->pivot.y, 0.5f);

    // A good image one level above pics. When "../outside.png" gives null, the cause is the
    // refused name and not a missing or broken file.
    Put(folder.path().string(), "outside.png", png);
    for (const char* name : {"missing.png", "bad.png", "../outside.png", "", ".."}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(HubMediaCache::CreateSprite(folder.File("pics"), name));
    }
}

TEST_F(HubMediaCacheTest, TeamArtComesFromTheLogoFolderAndAMissingFileCallsNothing) {
    Put(settings().LogoImagesPath(), "CHI_logo.png", png);
    Put(settings().LogoImagesPath(), "CHI_helmet.png", testing::Png(2, 2));

    auto logo = Answers([this](auto cb) { cache.GetTeamLogo("CHI", cb); });
    ASSERT_EQ(logo.size(), 1u);
    ASSERT_TRUE(logo[0]);
    EXPECT_EQ(logo[0]->name, "CHI_logo.png");
    auto helmet = Answers([this](auto cb) { cache.GetTeamHelmet("CHI", cb); });
    ASSERT_EQ(helmet.size(), 1u);
    EXPECT_EQ(helmet[0]->name, "CHI_helmet.png");

    // An empty name is answered once with null, while a team without a file, like GB below, gets
    // no call at all. Callers have to cope with both.
    auto empty = Answers([this](auto cb) { cache.GetTeamLogo("", cb); });
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_FALSE(empty[0]);
    EXPECT_TRUE(Answers([this](auto cb) { cache.GetTeamLogo("GB", cb); }).empty());
    // With the helmet suffix added, this name would lead back to the existing CHI_helmet.png, so
    // the silence shows that a name with a path in it is refused.
    EXPECT_TRUE(Answers([this](auto cb) { cache.GetTeamHelmet("../LogoImages/CHI", cb); }).empty());
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(HubMediaCacheTest, ACachedPictureIsReadWithoutARequestEvenOffline) {
    Put(HubMediaCache::AvatarPicsPath(), "avatar7.png", png);
    Put(settings().ProfilePicsPath(), "avatar3.png", png);  // unpacked there by an older version
    Put(settings().ProfilePicsPath(), "fbpic", png);
    // Same name, other size: the profile picture is 6 wide and this avatar 2, which lets the width
    // check after the loop tell which folder won.
    Put(HubMediaCache::AvatarPicsPath(), "fbpic", testing::Png(2, 2));  // an avatar of that name
    Put(settings().SocialImagesPath(), "friend.png", testing::Png(4, 4));
    // From here a picture can only come from disk. The switch is shared by the whole process; the
    // fixture's destructor turns it back on.
    NetworkCheck::DeviceReachability().SetReachable(false);

    struct Case {
        const char* name;
        std::string url;
        bool isMyAccount;
        std::string expected;  // the sprite's name
    };
    // The two fbpic rows differ in the account flag: the file in the profile folder is given out
    // only for the user's own account, and for anyone else the same last part of the address
    // yields the placeholder.
    const std::vector<Case> cases = {
        {"an avatar", "http://cdn.test/avatars/avatar7.png", false, "avatar7.png"},
        {"an avatar beside the user's pictures", "avatar3.png", true, "avatar3.png"},
        {"another user's picture seen before", "http://cdn.test/u/friend.png", false, "friend.png"},
        {"my own Facebook picture", "http://graph.test/me/fbpic", true, "fbpic"},
        {"another user's Facebook picture", "http://graph.test/other/fbpic", false, "dummypic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto answers = Answers([&](auto cb) { cache.GetProfilePic(c.url, c.isMyAccount, cb); });
        // The size is asserted first because indexing an empty vector is undefined; a failed
        // ASSERT leaves the test, so the remaining cases are then not run.
        ASSERT_EQ(answers.size(), 1u);
        ASSERT_TRUE(answers[0]);
        EXPECT_EQ(answers[0]->name, c.expected);
    }
    // The user's own picture wins over an avatar of the same name.
    EXPECT_EQ(Answers([&](auto cb) { cache.GetProfilePic("fbpic", true, cb); })[0]->rect.width, 6);
    EXPECT_TRUE(http->Requests().empty());
    // Counts calls to the hub, not requests. A download that was asked for but stopped for being
    // offline would pass the request check above and fail here.
    EXPECT_EQ(hub.downloads, 0);
    // Compares pointers, so the answer has to be the hub's own placeholder object and not just a
    // sprite that looks like it.
    EXPECT_EQ(gameManager.Art().dummy, Answers([&](auto cb) { cache.GetProfilePic("http://x/fbpic", false, cb); })[0]);
}

TEST_F(HubMediaCacheTest, AnUncachedPictureIsFetchedOnceIntoTheSocialImages) {
    http->Script(HttpMethod::Get, PIC_URL, FakeReply::Text(png));
    auto first = Answers([this](auto cb) { cache.GetProfilePic(PIC_URL, false, cb); });
    ASSERT_EQ(first.size(), 1u);
    ASSERT_TRUE(first[0]);
    // The file name is the last part of the address: ".../users/42/me.png" is stored and named as
    // "me.png".
    EXPECT_EQ(first[0]->name, "me.png");
    EXPECT_TRUE(std::filesystem::exists(settings().SocialImagesPath() + "/me.png"));

    auto second = Answers([this](auto cb) { cache.GetProfilePic(PIC_URL, false, cb); });
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second[0]);
    // Still one request after two asks, so the second answer came from the file that the first one
    // stored.
    EXPECT_EQ(http->Requests().size(), 1u);
}

TEST_F(HubMediaCacheTest, ACorruptCachedPictureCountsAsAbsent) {
    // Begins like a PNG but holds no image, so a check for mere existence, or for the first bytes,
    // would wrongly accept it.
    Put(settings().SocialImagesPath(), "me.png", "\x89PNG truncated");
    // Offline it cannot be replaced: the placeholder.
    NetworkCheck::DeviceReachability().SetReachable(false);
    auto offline = Answers([this](auto cb) { cache.GetProfilePic(PIC_URL, false, cb); });
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_EQ(offline[0], gameManager.Art().dummy);

    // Online it is fetched again and replaced.
    const std::size_t before = http->Requests().size();
    NetworkCheck::DeviceReachability().SetReachable(true);
    // Written again so that the online half starts from a corrupt file, whatever the offline half
    // did with the first one.
    Put(settings().SocialImagesPath(), "me.png", "\x89PNG truncated");
    http->Script(HttpMethod::Get, PIC_URL, FakeReply::Text(png));
    auto online = Answers([this](auto cb) { cache.GetProfilePic(PIC_URL, false, cb); });
    ASSERT_EQ(online.size(), 1u);
    ASSERT_TRUE(online[0]);
    EXPECT_EQ(online[0]->name, "me.png");
    EXPECT_EQ(http->Requests().size(), before + 1);
    // Decodes the stored file itself. A good answer alone would not prove that the corrupt bytes
    // on disk were replaced.
    EXPECT_TRUE(HubMediaCache::CreateSprite(settings().SocialImagesPath(), "me.png"));
}

TEST_F(HubMediaCacheTest, AFailedFetchGivesThePlaceholderAndWithoutACallbackOnlyFillsTheCache) {
    http->Script(HttpMethod::Get, PIC_URL, FakeReply::Text("nope", 404));
    auto failed = Answers([this](auto cb) { cache.GetProfilePic(PIC_URL, false, cb); });
    ASSERT_EQ(failed.size(), 1u);
    ASSERT_TRUE(failed[0]);
    EXPECT_EQ(failed[0], gameManager.Art().dummy);

    http->Script(HttpMethod::Get, PIC_URL, FakeReply::Text(png));
    // A null callback is allowed: the picture is still downloaded and stored, and nobody is told.
    cache.GetProfilePic(PIC_URL, false, nullptr);
    Frames();
    EXPECT_TRUE(std::filesystem::exists(settings().SocialImagesPath() + "/me.png"));
    cache.GetProfilePic(PIC_URL, false, nullptr);  // cached: nothing more
    Frames();
    // One request for the 404 and one for the fill. The second shows that the failure was not
    // cached, and the repeated call adds none because the file is there by then.
    EXPECT_EQ(http->Requests().size(), 2u);
}

TEST_F(HubMediaCacheTest, MyPictureAfterASocialSignUpIsKeptInTheProfilePictures) {
    // The last part of this address is "picture?type=large", yet the file is stored as "fbpic", so
    // for Facebook the name does not come from the address.
    const std::string facebook = "http://graph.test/me/picture?type=large";
    http->Script(HttpMethod::Get, facebook, FakeReply::Text(png));
    auto fetched = Answers([&](auto cb) { cache.SetProfilePic(facebook, ESocialNetworkType::Facebook, cb); });
    ASSERT_EQ(fetched.size(), 1u);
    ASSERT_TRUE(fetched[0]);
    EXPECT_TRUE(std::filesystem::exists(settings().ProfilePicsPath() + "/fbpic"));

    auto kept = Answers([&](auto cb) { cache.SetProfilePic(facebook, ESocialNetworkType::Facebook, cb); });
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->name, "fbpic");
    // The second call found fbpic in the profile folder; without that lookup there would be two
    // requests.
    EXPECT_EQ(http->Requests().size(), 1u);

    // Another network names the file after the address; no picture gives the placeholder.
    auto none = Answers([&](auto cb) { cache.SetProfilePic("http://cdn.test/g/me.jpg", ESocialNetworkType::GPlus, cb); });
    // No reply is scripted for this address, and the caller still gets exactly one answer.
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0], gameManager.Art().dummy);
}

}  // namespace
}  // namespace game
