#include "collection/CardViewFixture.h"

#include "src/collection/album/AlbumView.h"
#include "src/collection/groups/CollectionGroupCell.h"
#include "src/collection/rewards/CollectionRewardItem.h"
#include "src/collection/rewards/CollectionsRewardPopup.h"
#include "src/collection/groups/CollectionView.h"
#include "src/core/navigation/AlertView.h"
#include "src/store/boxes/Box.h"
#include "src/core/services/Spinner.h"

#include "core/mediacache/MediaCacheFixture.h"

#include "engine/core/GameObject.h"
#include "engine/device/Preferences.h"
#include "engine/formats/Json.h"

#include <set>
#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr char ALBUM_SCREEN_ALBUMS[] = R"([{"_id":"a1","album_name":"2024"},{"_id":"a2","album_name":"2023"}])";
constexpr char ALBUM_SCREEN_TREE[] = R"({"collections":[
    {"_id":"c1","collection_name":"ROOKIES","order_of_listing":1,"album_id":"a1"},
    {"_id":"c2","collection_name":"LEGENDS","order_of_listing":2,"album_id":"a1"}],
  "groups":[
    {"_id":"g1","group_name":"QUARTERBACKS","collection_id":"c1","group_cards_count":8,"ord":1,
     "rules":[{"rule_id":"r1","rule_desc":"OWN 3 CARDS","rule_desc2":"EARN 500 COINS",
               "rewards":[{"type":"coins","count":500}]}]},
    {"_id":"g2","group_name":"RECEIVERS","collection_id":"c1","group_cards_count":300,"ord":2},
    {"_id":"g3","group_name":"EMPTY","collection_id":"c1","group_cards_count":0,"ord":3},
    {"_id":"g4","group_name":"VAULT","collection_id":"c1","group_cards_count":10,"ord":4,
     "is_lcked":1,"unlck_grps":["g1"],"unlck_pct":30},
    {"_id":"g5","group_name":"HALL","collection_id":"c1","group_cards_count":4,"ord":5,
     "is_lcked":1,"unlck_grps":["g1"],"unlck_pct":90}]})";
constexpr char REWARD_ART_URL[] = "http://cdn.test/rewards/gold-pack.png";
constexpr char ALBUM_SCREEN_COUNTERS[] = R"({"collection_counters":[],"group_counters":[
    {"_id":"k1","cnt":3,"group_id":"g1","is_enabled":1,"rule_ids":["r1"]},{"_id":"k2","cnt":1,"group_id":"g2"}]})";

class AlbumScreenTest : public CardViewTest {
protected:
    AlbumScreenTest() {
        http->SetHandler([this](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
            sent.push_back(std::string(engine::MethodName(request.method)) + " " + request.url);
            const std::string& url = request.url;
            if (url.find("/v3/updateGroups") != std::string::npos && request.body)
                unlockBodies.emplace_back(request.body->begin(), request.body->end());
            if (url.find("latestAlbums") != std::string::npos) return engine::FakeReply::Text(albumsReply);
            if (url.find("getAllCollections") != std::string::npos) return engine::FakeReply::Text(treeReply);
            if (url.find("collection/sub/stats") != std::string::npos) return engine::FakeReply::Text(Envelope(ALBUM_SCREEN_COUNTERS));
            if (url == REWARD_ART_URL) return engine::FakeReply::Text(Png(4, 4));
            return engine::FakeReply::Text(R"({"status":200,"message":"ok"})");
        });
    }
    AlbumView* Album() { return engine::GameObject::FindObjectOfType<AlbumView>(); }
    std::vector<CollectionGroupCell*> Tiles() {
        AlbumView* album = Album();
        return album && album->collectionView ? album->collectionView->GroupTilesOnScreen() : std::vector<CollectionGroupCell*>{};
    }
    static std::string TileText(CollectionGroupCell* tile) { return tile->totalPercentageText->text(); }
    // Opens the album and the first group's reward rows, past the unlock tip of the locked group.
    CollectionRewardItem* OpenFirstRewardRow() {
        if (!OpenAlbum()) return nullptr;
        harness.StepSeconds(2);
        while (alerts().CurrentAlertView()) {
            alerts().RemoveAlertWithoutCallBack();
            harness.StepFrames(2);
        }
        const auto tiles = Tiles();
        if (tiles.empty()) return nullptr;
        tiles.front()->OnCollectionRewardClicked();
        harness.StepFrames(2);
        return engine::GameObject::FindObjectOfType<CollectionRewardItem>();
    }
    [[nodiscard]] bool OpenAlbum() {
        scenes().SwitchScene(SceneType::AlbumScene);
        return harness.StepUntil([&] { return !scenes().Data; }, 20);
    }

    std::vector<std::string> unlockBodies;
    std::string albumsReply = Envelope(ALBUM_SCREEN_ALBUMS);
    std::string treeReply = Envelope(ALBUM_SCREEN_TREE);
};

TEST_F(AlbumScreenTest, OpensOnTheFirstAlbumWithMergedCountersAndFlippingProgress) {
    engine::Preferences::Instance().SetInt(AlbumView::NOTIFICATION_PREFERENCE, 1);
    ASSERT_TRUE(OpenAlbum());
    EXPECT_EQ(engine::Preferences::Instance().GetInt(AlbumView::NOTIFICATION_PREFERENCE, 9), 0);
    harness.StepSeconds(2);
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 5u);
    EXPECT_EQ(tiles[0]->Item->group_name, "QUARTERBACKS");
    // 3 of 8 is 37.5, which rounds to the even 38; 1 of 300 shows 1; a group of no cards 0.
    std::vector<std::string> texts;
    for (auto* tile : tiles) texts.push_back(TileText(tile));
    EXPECT_EQ(texts, (std::vector<std::string>{"38%", "1%", "0%", "0%", "0%"}));
    EXPECT_TRUE(tiles[4]->m_LockPanel->activeSelf());
    EXPECT_FALSE(tiles[0]->m_LockPanel->activeSelf());

    // The first flip comes 5 s after the view starts: the fractions, then the percents again 3 s later.
    harness.StepSeconds(3.5f);
    texts.clear();
    for (auto* tile : Tiles()) texts.push_back(TileText(tile));
    EXPECT_EQ(texts, (std::vector<std::string>{"3/8", "1/300", "0/0", "0/10", "0/4"}));
    harness.StepSeconds(3);
    EXPECT_EQ(TileText(Tiles()[0]), "38%");
}

TEST_F(AlbumScreenTest, ALockedGroupWhoseListedGroupIsFarEnoughSendsOneUnlock) {
    ASSERT_TRUE(OpenAlbum());
    harness.StepSeconds(2);
    // g1 at 3 of 8 (37.5 %) passes g4's 30 %: one unlock, however often the tile loads.
    EXPECT_EQ(SentTo("/v3/updateGroups"), 1);
    ASSERT_EQ(Tiles().size(), 5u);
    EXPECT_FALSE(Tiles()[3]->m_LockPanel->activeSelf());
    EXPECT_TRUE(Tiles()[4]->m_LockPanel->activeSelf());
    AlertView* alert = alerts().CurrentAlertView();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->ShownTitle(), "UNLOCK TIP");
    EXPECT_NE(alert->ShownText().find("VAULT"), std::string::npos);
}

// Two locked groups whose conditions hold open both, one request each. A locked group that
// lists two groups that both qualify is asked for once, not once per listed group: a second
// request for the same group would show its unlock tip twice, and a refusal of it would mark
// locked again a group the server opened.
TEST_F(AlbumScreenTest, EachLockedGroupWhoseConditionHoldsIsUnlockedByOneRequest) {
    std::string tree = ALBUM_SCREEN_TREE;
    const std::string hall = R"("unlck_grps":["g1"],"unlck_pct":90})";
    ASSERT_NE(tree.find(hall), std::string::npos);
    // g1 at 37.5 % and g2 at 1 of 300 both pass HALL's 0 %.
    tree.replace(tree.find(hall), hall.size(), R"("unlck_grps":["g1","g2"],"unlck_pct":0})");
    treeReply = Envelope(tree);
    ASSERT_TRUE(OpenAlbum());
    harness.StepSeconds(3);
    EXPECT_EQ(SentTo("/v3/updateGroups"), 2);
    std::multiset<std::string> groups;
    for (const std::string& body : unlockBodies) {
        const auto json = nlohmann::json::parse(body, nullptr, false);
        ASSERT_TRUE(json.is_object()) << body;
        for (const auto& id : json["attributes"]["groups"]) groups.insert(id.get<std::string>());
    }
    EXPECT_EQ(groups, (std::multiset<std::string>{"g4", "g5"}));
    ASSERT_EQ(Tiles().size(), 5u);
    EXPECT_FALSE(Tiles()[3]->m_LockPanel->activeSelf());
    EXPECT_FALSE(Tiles()[4]->m_LockPanel->activeSelf());
}

TEST_F(AlbumScreenTest, AFailedLoadReportsReadyAndShowsTheEmptyAlbumWithTheAlert) {
    for (const char* which : {"albums", "tree"}) {
        SCOPED_TRACE(which);
        (std::string(which) == "albums" ? albumsReply : treeReply) = "not json";
        ASSERT_TRUE(OpenAlbum());  // the overlay closes: the scene reported ready
        harness.StepSeconds(1);
        AlbumView* album = Album();
        ASSERT_NE(album, nullptr);
        EXPECT_TRUE(album->collectionView->noCollectionObject->activeSelf());
        EXPECT_FALSE(Spinner::Current().IsRunning());
        AlertView* alert = alerts().CurrentAlertView();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->ShownTitle(), "INFORMATION");
        EXPECT_EQ(alert->ShownButtons(), (std::vector<std::string>{"RETURN HOME", "RELOAD"}));
        alerts().RemoveAlertWithoutCallBack();
        ASSERT_TRUE(harness.StepUntil([&] { return !scenes().Data; }, 5));
        // Home loads the album tree too: it goes while the failing reply stands, so the next
        // case starts with nothing held.
        scenes().SwitchScene(SceneType::HomeScene);
        ASSERT_TRUE(harness.StepUntil([&] { return !scenes().Data; }, 20));
        albumsReply = Envelope(ALBUM_SCREEN_ALBUMS);
        treeReply = Envelope(ALBUM_SCREEN_TREE);
    }
}

TEST_F(AlbumScreenTest, AClaimableRewardIsClaimedOnceAndCreditsTheCoins) {
    ASSERT_TRUE(OpenAlbum());
    harness.StepSeconds(2);
    while (alerts().CurrentAlertView()) {  // the unlock tip of the locked group
        alerts().RemoveAlertWithoutCallBack();
        harness.StepFrames(2);
    }
    CollectionGroupCell* tile = Tiles().at(0);
    ASSERT_TRUE(tile->mClaimButton->activeSelf());
    EXPECT_FALSE(tile->mRewardButton->activeSelf());
    tile->OnCollectionRewardClicked();
    harness.StepFrames(2);
    CollectionRewardItem* row = engine::GameObject::FindObjectOfType<CollectionRewardItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->mRewardTitle->text(), "500 COINS");
    EXPECT_EQ(row->mRewardDescription->text(), "OWN 3 CARDS");
    EXPECT_TRUE(row->Can_claim);
    const int coins = hub->Data()->userDataModel->score.coins;
    row->OnClaimButtonClicked();
    row->OnClaimButtonClicked();  // in flight: ignored
    harness.StepSeconds(1);
    EXPECT_EQ(SentTo("/group/g1/rule/r1/claim"), 1);
    AlertView* alert = alerts().CurrentAlertView();
    ASSERT_NE(alert, nullptr);
    EXPECT_NE(alert->ShownText().find("500 COINS HAVE BEEN CLAIMED SUCCESSFULLY"), std::string::npos);
    EXPECT_EQ(hub->Data()->userDataModel->score.coins, coins + 500);
    EXPECT_FALSE(Album()->collectionView->mCollectionsRewardPopup->gameObject().activeSelf());
    EXPECT_FALSE(Spinner::Current().IsRunning());
}

// A claimed reward that is a thing opens the store's reward box with its art; a pack or a box
// marks the album's inventory tab once the box has closed.
struct BoxedReward {
    const char* reward;
    bool art;    // the box's covers show the downloaded 4 x 4 picture
    bool badge;  // the inventory tab is marked once the box closes
};

class AlbumRewardBoxTest : public AlbumScreenTest, public ::testing::WithParamInterface<BoxedReward> {};

TEST_P(AlbumRewardBoxTest, AClaimedThingOpensTheRewardBoxWithItsArtAndMarksTheInventoryAfterIt) {
    std::string tree = ALBUM_SCREEN_TREE;
    const std::string coins = R"({"type":"coins","count":500})";
    tree.replace(tree.find(coins), coins.size(), GetParam().reward);
    treeReply = Envelope(tree);
    CollectionRewardItem* row = OpenFirstRewardRow();
    ASSERT_NE(row, nullptr);
    AlbumView* album = Album();
    ASSERT_NE(album, nullptr);
    ASSERT_TRUE(album->mExclamationMark);
    album->mExclamationMark->SetActive(false);
    row->OnClaimButtonClicked();
    ASSERT_TRUE(harness.StepUntil([] { return engine::GameObject::FindObjectOfType<Box>() != nullptr; }, 3))
        << "no reward box opened";
    Box* box = engine::GameObject::FindObjectOfType<Box>();
    ASSERT_TRUE(box->coverImage);
    const auto& cover = box->coverImage->sprite();
    const bool art = cover && cover->texture && cover->texture->width == 4 && cover->texture->height == 4;
    EXPECT_EQ(art, GetParam().art);
    EXPECT_FALSE(Spinner::Current().IsRunning());
    EXPECT_FALSE(album->mExclamationMark->activeSelf()) << "marked before the box closed";
    box->DestroyBox();
    harness.StepFrames(2);
    EXPECT_EQ(album->mExclamationMark->activeSelf(), GetParam().badge);
}

INSTANTIATE_TEST_SUITE_P(
    Album, AlbumRewardBoxTest,
    ::testing::Values(BoxedReward{R"({"type":"packs","count":2,"image_url":"http://cdn.test/rewards/gold-pack.png"})", true, true},
                      BoxedReward{R"({"type":"boxes","count":1,"image_url":"http://cdn.test/rewards/gold-pack.png"})", true, true},
                      BoxedReward{R"({"type":"sleeves","count":3,"image_url":"http://cdn.test/rewards/gold-pack.png"})", false, false},
                      // No picture: the box opens at once with its own art and nothing waits for it.
                      BoxedReward{R"({"type":"packs","count":1})", false, false}));

}  // namespace
}  // namespace game::testing
