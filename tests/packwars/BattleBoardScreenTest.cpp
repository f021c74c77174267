/*
 * Plays the battle screens through the harness, by tapping, stepping time and reading texts, and
 * checks what the board, the store and the first-timer intro show and which sounds are heard.
 * StartBotBattle takes a booted scene to the user's first turn, and tests that only need the store
 * or intro stop earlier. IdFaces stands in for the album's card faces and must be registered
 * before the battle is started, so that the hand is built with it; without it the cards appear as
 * text. Sounds are read from the records of the null audio backend, which tests clear to limit
 * what they count.
 */
#include "packwars/BotBattleScreenFixture.h"

#include "common/MarkupName.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/seams/CardViews.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/landing/IntroPanel.h"
#include "src/packwars/match/PackwarGameController.h"
#include "src/packwars/running/RunningViewPanel.h"

#include "engine/core/GameObject.h"
#include "engine/device/Preferences.h"
#include "engine/media/NullAudioBackend.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Card faces that show their card's id, in place of the album's.
class IdFaces final : public CardViews {
public:
    // The object's name matters: FaceText and the opponent check look for a child called "Face"
    // under the card picture.
    engine::GameObject* BuildCardFace(engine::GameObject& parent, float, float) override {
        ++built;
        auto& face = engine::GameObject::Create("Face", &parent);
        face.AddComponent<engine::Text>();
        return &face;
    }
    // Relies on the Text component that BuildCardFace added, so a face from anywhere else would
    // not do here.
    void ShowCardFace(engine::GameObject& face, const Card& card) override { face.GetComponent<engine::Text>()->SetText(card.card_id); }
    engine::GameObject* BuildCardBack(engine::GameObject&) override { return nullptr; }
    void ShowCardBack(engine::GameObject&, const Card&) override {}
    void ShowCardBackDetails(engine::GameObject&, const CardBackDetail&) override {}
    void ShowBigCard(engine::GameObject&, const Card&) override {}
    // Counts faces built, not cards shown, so a test can tell whether a face was reused for
    // another card.
    int built = 0;
};

struct BattleBoardScreenTest : BotBattleScreenTest {
    // The user's first turn of a bot battle with an owned pack, past the lobby's wait.
    void StartBotBattle() {
        ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("START PACK BATTLE"); }, 5));
        ASSERT_TRUE(harness.Tap("START PACK BATTLE"));
        ASSERT_TRUE(harness.Tap("MY PACKS"));
        ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("Rookie Battle Pack"); }, 5));
        // The pack's name can be on screen before its button accepts a tap, hence the second wait.
        ASSERT_TRUE(harness.StepUntil([&] { return harness.IsTappable(*harness.FindTarget("PLAY")); }, 2));
        ASSERT_TRUE(harness.Tap("PLAY"));
        // The long limit covers the lobby's wait before the first turn.
        ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("YOUR TURN TO PLACE A CARD"); }, 25));
    }
    // The fallback text keeps a picture without a face apart from a face whose text is empty.
    std::string FaceText(const std::string& picture) const {
        return harness.TextOf(picture + "/Face").value_or("(no face)");
    }
    // The clips played since the records were cleared, by name, in order.
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        auto* backend = dynamic_cast<engine::NullAudioBackend*>(&engine::AudioBackend::Current());
        // With another audio backend there are no records to read, and the list stays empty.
        if (!backend) return names;
        for (const auto& record : backend->Records()) {
            if (record.action != engine::AudioAction::Play) continue;
            // Reduces a clip path to its bare name: "audio/timer_tick.ogg" would become
            // "timer_tick". Without a slash the name starts at 0, and without a dot it is kept
            // whole.
            const auto slash = record.clip.find_last_of('/');
            std::string name = record.clip.substr(slash == std::string::npos ? 0 : slash + 1);
            names.push_back(name.substr(0, name.find('.')));
        }
        return names;
    }
    static void ClearPlayed() {
        if (auto* backend = dynamic_cast<engine::NullAudioBackend*>(&engine::AudioBackend::Current())) backend->ClearRecords();
    }
    static long Times(const std::string& clip) {
        const auto played = Played();
        // Compares whole names, so a clip whose name merely contains the given text is not
        // counted.
        return std::count(played.begin(), played.end(), clip);
    }
    static bool Heard(const std::string& clip) { return Times(clip) > 0; }

    // Registered by reference, so the registry uses this very object. GoogleTest makes a new
    // fixture for each test, which starts the build count at 0 again.
    IdFaces faces;
    // Path prefix of the running battle's objects; the tests append the hand tile, slot or button
    // they need.
    const std::string board = "MainCanvas/PackWarViewPanel/RunningView/";
};

TEST_F(BattleBoardScreenTest, HandAndSlotsShowTheCardsAsFacesWithTheirValuesBeside) {
    ASSERT_TRUE(harness.Boot(SCENE));
    FeatureRegistry::Current().Replace<CardViews>(faces, "test");
    StartBotBattle();
    // The deal: the first tile is the card "m0" (60, 63, 65, 61, 62), its name on the face.
    EXPECT_EQ(FaceText(board + "Hand/HandCard1/CardPicture"), "m0");
    EXPECT_EQ(FaceText(board + "Hand/HandCard5/CardPicture"), "m4");
    // The picture's placeholder image gives way once a face is there.
    EXPECT_FALSE(harness.IsActive(board + "Hand/HandCard1/CardPicture/Image"));
    EXPECT_EQ(harness.TextOf(board + "Hand/HandCard1/Text").value_or(""), "SPD 60\nSKL 63\nPWR 65\nHND 61\nSTR 62");
    // Both slots are empty: their marks show and no face was built for them.
    EXPECT_TRUE(harness.IsActive(board + "UserCard/CardPicture/Image"));
    EXPECT_TRUE(harness.IsActive(board + "OpponentCard/CardPicture/Image"));
    // One face for each of the five hand cards and none for the two empty slots.
    EXPECT_EQ(faces.built, 5);
    // Drops the sounds of the deal, so that the clip checked below can only come from placing the
    // card.
    ClearPlayed();
    // The second tile holds "m1", whose values are each 7 above those of "m0": 67, 70, 72, 68 and
    // 69.
    ASSERT_TRUE(harness.Tap(board + "Hand/HandCard2"));
    harness.StepFrames(2);
    EXPECT_EQ(FaceText(board + "UserCard/CardPicture"), "m1");
    EXPECT_FALSE(harness.IsActive(board + "UserCard/CardPicture/Image"));
    EXPECT_EQ(harness.TextOf(board + "UserCard/CardText").value_or(""), "SPD 67\nSKL 70\nPWR 72\nHND 68\nSTR 69");
    EXPECT_TRUE(harness.IsActive(board + "OpponentCard/CardPicture/Image"));
    EXPECT_TRUE(Heard("card_placemen_slot_appear"));
    // Placing another card moves that one onto the same face.
    ASSERT_TRUE(harness.Tap(board + "Hand/HandCard3"));
    harness.StepFrames(2);
    EXPECT_EQ(FaceText(board + "UserCard/CardPicture"), "m2");
    // Five in the hand plus one for the user's slot. A seventh would mean that the second card got
    // a new face instead of taking over the slot's.
    EXPECT_EQ(faces.built, 6);
}

// When the bot opens a round, the user's empty slot asks for the answer until a card is placed.
TEST_F(BattleBoardScreenTest, TheOpponentsOpeningCardAsksTheUserForAnAnswer) {
    ASSERT_TRUE(harness.Boot(SCENE));
    FeatureRegistry::Current().Replace<CardViews>(faces, "test");
    StartBotBattle();
    EXPECT_EQ(harness.TextOf(board + "UserCard/CardText").value_or(""), "");  // the user opens round 1
    // A complete turn is a card, two attributes and the confirmation; round 2 cannot begin before
    // it is done.
    ASSERT_TRUE(harness.Tap(board + "Hand/HandCard1"));
    ASSERT_TRUE(harness.Tap(board + "Speed"));
    ASSERT_TRUE(harness.Tap(board + "Skill"));
    ASSERT_TRUE(harness.Tap("CONFIRM"));
    // Round 2: the bot's card comes within 10 s of the round's start.
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsActive(board + "UserCard/CardPicture/Image"); }, 20));
    // The slot is empty again, but the user is not asked for a card until the bot has placed one.
    EXPECT_EQ(harness.TextOf(board + "UserCard/CardText").value_or(""), "");
    // One second more than the bot's 10 s limit. The face appearing in its slot marks the moment
    // the card is placed.
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsActive(board + "OpponentCard/CardPicture/Face"); }, 11));
    EXPECT_EQ(harness.TextOf(board + "UserCard/CardText").value_or(""), "YOUR TURN TO PLACE A CARD");
    // The request stands in the empty slot itself, and the general info line stays blank.
    EXPECT_EQ(harness.TextOf(board + "InfoText").value_or(""), "");
    ASSERT_TRUE(harness.Tap(board + "Hand/HandCard1"));
    harness.StepFrames(2);
    // The hand has closed up after round 1: its first tile now holds "m1", because "m0" was
    // played.
    EXPECT_EQ(harness.TextOf(board + "UserCard/CardText").value_or(""), "SPD 67\nSKL 70\nPWR 72\nHND 68\nSTR 69");
}

// No CardViews are registered here, so the placeholder image stays and the card's name, in
// capitals, is put above its values.
TEST_F(BattleBoardScreenTest, WithoutTheAlbumTheCardsReadAsNameAndValues) {
    ASSERT_TRUE(harness.Boot(SCENE));
    StartBotBattle();
    EXPECT_TRUE(harness.IsActive(board + "Hand/HandCard1/CardPicture/Image"));
    EXPECT_EQ(harness.TextOf(board + "Hand/HandCard1/Text").value_or(""), "CARD M0\nSPD 60\nSKL 63\nPWR 65\nHND 61\nSTR 62");
}

TEST_F(BattleBoardScreenTest, TheBattlePlaysItsMusicAndTheChoicesTheirSounds) {
    ASSERT_TRUE(harness.Boot(SCENE));
    // Has to come before the battle starts, since the lobby music plays on the way to the first
    // turn.
    ClearPlayed();
    StartBotBattle();
    EXPECT_TRUE(Heard("battlepack_lobby"));
    EXPECT_TRUE(Heard("battlepack_music"));
    EXPECT_TRUE(Heard("player_cards_spread"));
    ClearPlayed();
    // The result of the tap is left unchecked on purpose, because what matters is that no sound
    // follows.
    harness.Tap(board + "Speed");  // no card placed yet: the tap does not count
    harness.StepFrames(1);
    EXPECT_FALSE(Heard("confirm_selected_card"));
    ASSERT_TRUE(harness.Tap(board + "Hand/HandCard1"));
    harness.StepFrames(2);
    ASSERT_TRUE(harness.Tap(board + "Speed"));
    ASSERT_TRUE(harness.Tap(board + "Power"));
    harness.StepFrames(2);
    // One sound for each of the two attributes. Placing the card came after the last clearing too,
    // so this also shows that placing does not use this clip.
    EXPECT_EQ(Times("confirm_selected_card"), 2);
    // The last ten seconds of the turn tick until the card is confirmed.
    harness.StepSeconds(16);
    EXPECT_TRUE(Heard("timer_tick"));
    ASSERT_TRUE(harness.Tap("CONFIRM"));
    harness.StepFrames(2);
    // The records were not cleared in between: the two attribute sounds plus one for the
    // confirmation.
    EXPECT_EQ(Times("confirm_selected_card"), 3);
}

// One cell of the store shows its back at a time; its own button turns it front again.
TEST_F(BattleBoardScreenTest, AStoreCellFlipsToItsBackAndTurnsTheOtherBack) {
    ASSERT_TRUE(harness.Boot(SCENE));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("START PACK BATTLE"); }, 5));
    ASSERT_TRUE(harness.Tap("START PACK BATTLE"));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("All-Star Battle Pack"); }, 5));
    const std::string list = "MainCanvas/PackWarViewPanel/PackWarStoreViewPanel/StoreGrid/List/Viewport/Content/";
    const auto backShown = [&](int cell) {
        const std::string at = list + "StorePackItemPW[" + std::to_string(cell) + "]/";
        // Both sides are checked, so a cell that shows front and back together does not count as
        // turned.
        return harness.IsActive(at + "FlipPanel") && !harness.IsActive(at + "Frame");
    };
    ASSERT_TRUE(harness.IsActive(list + "StorePackItemPW[1]/Frame"));
    ASSERT_TRUE(harness.Tap(list + "StorePackItemPW[1]/Frame/FlipButton"));
    // Gives the flip time to finish before the sides are looked at.
    harness.StepSeconds(0.5);
    EXPECT_TRUE(backShown(1));
    EXPECT_EQ(harness.TextOf(list + "StorePackItemPW[1]/FlipPanel/LongDescriptionText").value_or(""), "Five cards of the league");
    ASSERT_TRUE(harness.Tap(list + "StorePackItemPW[2]/Frame/FlipButton"));
    harness.StepSeconds(0.5);
    // Turning cell 2 over has brought cell 1 back to its front without a tap on it.
    EXPECT_FALSE(backShown(1));
    EXPECT_TRUE(backShown(2));
    // The back has its own button under FlipPanel, separate from the one on the front's Frame.
    ASSERT_TRUE(harness.Tap(list + "StorePackItemPW[2]/FlipPanel/FlipButton"));
    harness.StepSeconds(0.5);
    EXPECT_FALSE(backShown(2));
    EXPECT_TRUE(harness.IsActive(list + "StorePackItemPW[2]/Frame"));
}

TEST_F(BattleBoardScreenTest, AFirstTimerSeesTheIntroOnceAndItsButtonStartsTheWalkThrough) {
    UseFirstTimer();
    ASSERT_TRUE(harness.Boot(SCENE));
    // Together with the next wait this pins the delay: the intro is still away after 3 s and must
    // appear within the following second.
    harness.StepSeconds(3);
    EXPECT_FALSE(harness.IsActive("MainCanvas/PackBattleTutorialPanel"));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsActive("MainCanvas/PackBattleTutorialPanel"); }, 1));
    ASSERT_TRUE(harness.Tap("LET'S BATTLE"));
    harness.StepFrames(2);
    EXPECT_FALSE(harness.IsActive("MainCanvas/PackBattleTutorialPanel"));
    // The seen mark is stored as the text "true", which is the form the next test writes to
    // imitate a returning user.
    EXPECT_EQ(engine::Preferences::Instance().GetString("PackBattleStaticTutorial"), "true");
    EXPECT_TRUE(harness.IsShowing("TAP START PACK BATTLE"));
}

TEST_F(BattleBoardScreenTest, TheIntroStaysAwayOnceSeenOrAfterAFirstBattle) {
    struct Case {
        int isPackBattle;
        bool seen;
    };
    // Each case has just one of the two reasons to hide the intro: seen but no battle yet, then a
    // battle played but not seen. Either must be enough alone.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        UserDetailsResponseModel user;
        user.user_id = "me";
        user.is_pack_battle = c.isPackBattle;
        data.userDataModel = user;
        // Preferences are shared between the passes, so the key is removed explicitly; otherwise
        // the first pass would leave its "true" behind and hide the intro in the second.
        if (c.seen) engine::Preferences::Instance().SetString("PackBattleStaticTutorial", "true");
        else engine::Preferences::Instance().DeleteKey("PackBattleStaticTutorial");
        ASSERT_TRUE(harness.Boot(SCENE));
        // Longer than the 3 to 4 s after which a first-timer sees the intro, so its absence here
        // is meaningful.
        harness.StepSeconds(5);
        EXPECT_FALSE(harness.IsActive("MainCanvas/PackBattleTutorialPanel")) << c.isPackBattle << " " << c.seen;
    }
}

// Nick names are other people's text: the board draws both players' names as typed (one drawing
// path serves both rows; the opponent's comes from the room at the deal).
TEST_F(BattleBoardScreenTest, AMarkupNickNameShowsAsTyped) {
    UserDetailsResponseModel user;
    user.user_id = "me";
    user.is_pack_battle = 1;  // past the tutorial
    user.nick_name = testing_support::MARKUP_NAME;
    data.userDataModel = user;
    ASSERT_TRUE(harness.Boot(SCENE));
    StartBotBattle();
    harness.StepFrames(2);
    const auto panels = engine::GameObject::FindObjectsOfType<RunningViewPanel>(false);
    // The list is indexed below, which needs exactly one panel to exist.
    ASSERT_EQ(panels.size(), 1u);
    panels[0]->Refresh();
    // The board shows nick names in capitals, so the expected text is converted in the same way
    // before comparing.
    EXPECT_TRUE(testing_support::ShowsAsTyped(panels[0]->userName.get(), ToUpper(testing_support::MARKUP_NAME)));
}

}  // namespace
}  // namespace game::testing
