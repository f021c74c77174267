/*
 * Checks the rules that the composers for trades and auctions are built on, as plain function
 * calls with no scene. The trade rules build the request body, check the two sides and order the
 * albums; the popup rules give texts and sizes; the icon rules pick the centre face; the picker
 * rules decide on searching, paging, swiping and grouping. Texts are compared exactly, so spacing,
 * case and key order are part of what is tested.
 */
#include "src/base/JsonRecord.h"
#include "src/market/compose/CentralIconRules.h"
#include "src/market/compose/ComposeRules.h"
#include "src/market/compose/ConfirmPopupRules.h"
#include "src/market/compose/PickerRules.h"

#include "market/MarketScreenFixture.h"

#include <gtest/gtest.h>

namespace game::compose {
namespace {

using game::testing::Copy;

TEST(ComposeRules, CreateBodiesKeepTheKeyOrderAndIdsPerType) {
    const std::vector<Card> give = {Copy("c1", "m1"), Copy("c2", "m2")};
    // The second wanted card has no card id of its own, which brings out the difference between
    // the two trade types below.
    const std::vector<Card> want = {Copy("p1", "m7"), Copy("", "m8")};
    // An open trade names the wanted cards by their second id, so p1 is written as m7. A direct
    // trade uses the card id where there is one and falls back otherwise, giving p1 and m8.
    const auto open = BuildCreateBody(ETradeType::open, std::nullopt, give, want, 7);
    EXPECT_FALSE(open.friend_id.has_value());
    // The cast writes the body as its base type, whose JSON has no friend_id key at all.
    EXPECT_EQ(ToJsonText(static_cast<const OpenTradeCreateModel&>(open)),
              R"({"user_level":7,"offered_cards":["c1","c2"],"preferred_cards":["m7","m8"],"expiry_time":24,)"
              R"("is_featured":false,"trade_message":"","trade_type":"open"})");
    const auto direct = BuildCreateBody(ETradeType::direct, BidUserDetails("u9", "Pal", ""), give, want, 7);
    EXPECT_EQ(ToJsonText(direct),
              R"({"user_level":7,"offered_cards":["c1","c2"],"preferred_cards":["p1","m8"],"expiry_time":24,)"
              R"("is_featured":false,"trade_message":"","trade_type":"direct","friend_id":"u9"})");
}

TEST(ComposeRules, BothSidesAreCheckedBeforeTheConfirmation) {
    // The result is a message, and an empty one means the sides are accepted. Offering nothing is
    // refused and wanting nothing is allowed, but ten wanted cards are one more than the nine that
    // the badge counts to.
    EXPECT_NE(CheckSides({}, {Copy("", "m1")}), "");
    EXPECT_EQ(CheckSides({Copy("c1", "m1")}, {}), "");
    EXPECT_NE(CheckSides({Copy("c1", "m1")}, std::vector<Card>(10, Copy("", "m2"))), "");
}

TEST(ComposeRules, AlbumsSortByNameDescendingWithoutTouchingTheInput) {
    std::vector<Album> albums(4);
    albums[0].album_name = "2022";
    albums[1].album_name = "2024";
    albums[2].album_name = "2023";
    albums[3].album_name = "2024 Rookies";
    // Names are compared as text, not as years: "2024 Rookies" is longer than its prefix "2024"
    // and so comes first in descending order.
    const auto sorted = AlbumsNewestFirst(albums);
    std::vector<std::string> names;
    for (const Album& album : sorted) names.push_back(album.album_name);
    EXPECT_EQ(names, (std::vector<std::string>{"2024 Rookies", "2024", "2023", "2022"}));
    EXPECT_EQ(albums[0].album_name, "2022");
    EXPECT_TRUE(AlbumsNewestFirst({}).empty());
}

TEST(ComposeRules, BadgesAndGlide) {
    EXPECT_EQ(CountBadge(3), "3/9");
    EXPECT_EQ(CountBadge(0), "0/9");
    EXPECT_EQ(GlideTarget(5, 300, 1200), std::optional<float>(300));
    // An empty optional means that there is no glide to make.
    EXPECT_EQ(GlideTarget(8, 300, 800), std::nullopt);
}

TEST(ConfirmPopupRules, TextsAndSizes) {
    // The singular label has two spaces and the plural one; the exact comparison keeps both.
    EXPECT_EQ(CardsLabel(1), "1  CARD");
    EXPECT_EQ(CardsLabel(2), "2 CARDS");
    // The name is put in capitals, and the possessive ending stays inside the colour tag.
    EXPECT_EQ(BidText("JoHn"), "YOU ARE PLACING A BID IN RESPONSE TO <color=#00ffffff>JOHN'S</color> TRADE");
    EXPECT_EQ(ExpiryText(ETradeType::open), "THIS OPEN TRADE WILL AUTO EXPIRE IN 24 HOURS");
    EXPECT_EQ(ExpiryText(ETradeType::direct), "THIS DIRECT TRADE WILL AUTO EXPIRE IN 24 HOURS");
    struct Case { bool offer, comment, given, wanted; float w, h; };
    // A comment makes the popup 324 higher, from 740 to 1064, whichever side has the cards. A
    // comment with cards on both sides gives a size of zero by zero.
    for (const Case& c : {Case{true, false, true, false, 940, 740}, Case{false, false, true, false, 940, 740},
                          Case{false, true, true, false, 940, 1064}, Case{false, true, false, true, 940, 1064},
                          Case{false, true, true, true, 0, 0}}) {
        const PopupSize size = ConfirmPopupSize(c.offer, c.comment, c.given, c.wanted);
        EXPECT_EQ(size.width, c.w);
        EXPECT_EQ(size.height, c.h) << c.offer << c.comment << c.given << c.wanted;
    }
}

TEST(CentralIconRules, TheThreeComposersTables) {
    using I = CentreIcon;
    using G = CentreGlow;
    struct Case { bool give, offer; int g, gp, wp; CentreFace face; };
    // Neighbouring rows differ in few inputs, to show what turns the face. The third and fourth
    // rows differ in offer alone, which changes the blue right arrow into the green check mark.
    for (const Case& c : {Case{true, false, 0, 0, 0, {I::Logo, G::Hidden}}, Case{true, false, 1, 1, 0, {I::Logo, G::Hidden}},
                          Case{true, false, 1, 0, 0, {I::RightArrow, G::Blue}}, Case{true, true, 1, 0, 0, {I::CheckMark, G::Green}},
                          Case{false, false, 0, 0, 0, {I::LeftArrow, G::Blue}}, Case{false, false, 2, 0, 0, {I::CheckMark, G::Green}},
                          Case{false, false, 2, 0, 1, {I::Logo, G::Hidden}}}) {
        EXPECT_EQ(TradeComposerFace(c.give, c.offer, c.g, c.gp, c.wp), c.face) << c.give << c.offer << c.g << c.gp << c.wp;
    }
    // 0 and 1 share one face, so the first visible change comes at 2, and the glow appears at 3.
    EXPECT_EQ(AuctionComposerFace(0), (CentreFace{I::Logo, G::Hidden}));
    EXPECT_EQ(AuctionComposerFace(1), (CentreFace{I::Logo, G::Hidden}));
    EXPECT_EQ(AuctionComposerFace(2), (CentreFace{I::RightArrow, G::Hidden}));
    EXPECT_EQ(AuctionComposerFace(3), (CentreFace{I::CheckMark, G::Green}));
    EXPECT_EQ(TradeMatchFace(true, 0), (CentreFace{I::Logo, G::Hidden}));
    EXPECT_EQ(TradeMatchFace(true, 2), (CentreFace{I::RightArrow, G::Hidden}));
    EXPECT_EQ(TradeMatchFace(false, 1), (CentreFace{I::CheckMark, G::Green}));
}

TEST(PickerRules, SearchPagingAndSwipe) {
    // An empty text and the third character search at once, one or two characters do nothing, and
    // a fourth waits. Leading blanks are not counted, so "  abc" is treated as three characters.
    EXPECT_EQ(SearchStepFor(""), SearchStep::Now);
    EXPECT_EQ(SearchStepFor("a"), SearchStep::Nothing);
    EXPECT_EQ(SearchStepFor("ab"), SearchStep::Nothing);
    EXPECT_EQ(SearchStepFor("abc"), SearchStep::Now);
    EXPECT_EQ(SearchStepFor("  abc"), SearchStep::Now);
    EXPECT_EQ(SearchStepFor("abcd"), SearchStep::Delayed);
    // Paging starts twelve rows before the end, 60 - 12 = 48, and the third argument must be above
    // 10. In a list of eleven rows the last one pages even at 0, while in a list of twelve it does
    // not.
    EXPECT_TRUE(ShouldPage(48, 60, 11));
    EXPECT_FALSE(ShouldPage(48, 60, 10));
    EXPECT_FALSE(ShouldPage(47, 60, 50));
    EXPECT_TRUE(ShouldPage(10, 11, 0));
    EXPECT_FALSE(ShouldPage(11, 12, 0));
    // The first distance must exceed 100 in either direction. A large second distance cancels the
    // swipe, as 150 with 80 shows.
    EXPECT_TRUE(IsFlipSwipe(101, 0));
    EXPECT_TRUE(IsFlipSwipe(-150, 20));
    EXPECT_FALSE(IsFlipSwipe(100, 0));
    EXPECT_FALSE(IsFlipSwipe(150, 80));
    EXPECT_EQ(TutorialTileIndex(7), 6);
    EXPECT_EQ(TutorialTileIndex(3), 0);
    // -1 is not an index, so a caller has to test for it before picking a tile.
    EXPECT_EQ(TutorialTileIndex(0), -1);
}

TEST(PickerRules, CopiesOfOneCardGroupIntoOneRow) {
    // Rows keep the order in which their cards first appear. The first copy, a, stands for its row
    // and is also counted among its own copies: a, c and d make three.
    const auto rows = GroupCopies({Copy("a", "m1"), Copy("b", "m2"), Copy("c", "m1"), Copy("d", "m1")});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].card_id, "a");
    EXPECT_EQ(rows[0].card_count, 3);
    ASSERT_EQ(rows[0].GetSameCards().size(), 3u);
    EXPECT_EQ(rows[0].GetSameCards()[2].card_id, "d");
    EXPECT_EQ(rows[1].card_count, 1);
}

}  // namespace
}  // namespace game::compose
