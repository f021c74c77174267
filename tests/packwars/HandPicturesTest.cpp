#include "packwars/BattleMatchFixture.h"

#include "src/packwars/running/RunningPanelRules.h"

#include <array>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// The servers around one battle; which pictures the deal asked for (the hand's own way or the
// picture cache's), and how many of the user's cards the hand held at that moment.
struct PictureHost : FakeBattleHost {
    void DownloadHandPictures(const std::vector<Card>& cards) override { Asked("hand", cards); }
    void DownloadCardPictures(const std::vector<Card>& cards) override { Asked("cache", cards); }
    void Asked(const std::string& how, const std::vector<Card>& cards) {
        std::string ids = how + ":";
        for (const Card& card : cards) ids += " " + card.card_id;
        fetches.push_back(ids);
        handAtFetch.push_back(match ? match->GetMyCards().size() : 0);
    }
    void Changed() override {
        if (match && !match->GetMyCards().empty() && shownAfter < 0) shownAfter = static_cast<int>(fetches.size());
    }
    const BattleMatch* match = nullptr;
    std::vector<std::string> fetches;
    std::vector<std::size_t> handAtFetch;
    int shownAfter = -1;  // the fetches asked when the hand was first drawn
};

// At the deal, the user's own hand's pictures are asked for first, the way the hand's tiles ask,
// then the opponent's into the picture cache, all before the hand holds a card to draw: the side
// the user plays decides which list is whose.
TEST(HandPicturesTest, TheDealAsksForBothHandsPicturesBeforeTheHandShows) {
    struct Case {
        const char* name;
        bool pvp, master;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"bot battle", false, true, {"hand: u1 u2 u3 u4 u5", "cache: b1 b2 b3 b4 b5"}},
        {"the room's master", true, true, {"hand: u1 u2 u3 u4 u5", "cache: b1 b2 b3 b4 b5"}},
        {"the room's client", true, false, {"hand: b1 b2 b3 b4 b5", "cache: u1 u2 u3 u4 u5"}},
    };
    for (const Case& c : cases) {
        PictureHost host;
        host.master = c.master;
        BattleMatch match{host, {"Blitz Bot"}, 7};
        host.match = &match;
        match.UpdateOpponentUserData({{"Nickname", "bee"}, {"UserId", "B"}, {"PackId", "PB"}});
        match.Connect(c.pvp, SamplePack(), "me", "Me");
        if (c.pvp && !c.master) {
            // The client hears the battle's id from the master, which has not played its turn.
            match.GetCards("B1");
            match.CheckTurnCompletedAtMaster(false);
        }
        match.Tick(0.3);
        EXPECT_EQ(host.fetches, c.expected) << c.name;
        EXPECT_EQ(host.handAtFetch, (std::vector<std::size_t>{0, 0})) << c.name;
        EXPECT_EQ(match.GetMyCards().size(), 5u) << c.name;
        EXPECT_EQ(host.shownAfter, 2) << c.name << ": the hand was drawn before its pictures were asked for";
    }
}

// A tile keeps its card while the cards before it are played: the shown tiles close up from
// the left, and a new deal gives the tiles the new hand in order.
TEST(HandPicturesTest, EachHandTileKeepsItsCardAsTheHandShrinks) {
    std::array<std::string, 5> tiles;
    using Places = std::array<int, 5>;
    EXPECT_EQ(running_panel::HandPlaces(tiles, {"a", "b", "c", "d", "e"}), (Places{0, 1, 2, 3, 4}));
    EXPECT_EQ(tiles, (std::array<std::string, 5>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(running_panel::HandPlaces(tiles, {"b", "c", "d", "e"}), (Places{-1, 0, 1, 2, 3}));
    EXPECT_EQ(running_panel::HandPlaces(tiles, {"b", "d", "e"}), (Places{-1, 0, -1, 1, 2}));
    EXPECT_EQ(tiles[2], "c") << "a played card's tile is not given another";
    EXPECT_EQ(running_panel::HandPlaces(tiles, {}), (Places{-1, -1, -1, -1, -1}));
    EXPECT_EQ(running_panel::HandPlaces(tiles, {"v", "w", "x", "y", "z"}), (Places{0, 1, 2, 3, 4}));
    EXPECT_EQ(tiles, (std::array<std::string, 5>{"v", "w", "x", "y", "z"}));
    EXPECT_EQ(running_panel::HandPlaces(tiles, {"v", "q"}), (Places{0, 1, -1, -1, -1})) << "a card no tile has deals again";
    EXPECT_EQ(tiles, (std::array<std::string, 5>{"v", "q", "", "", ""}));
}

}  // namespace
}  // namespace game::testing
