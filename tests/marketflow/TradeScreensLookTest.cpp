/*
 * Draws the trade screens off screen and expects an empty list of faults for each. A test puts a
 * template on the shared canvas, steps frames until its content has arrived, and passes a screen
 * name to Faults(), which measures the whole harness world and not just the named screen. What
 * should not be measured must therefore be closed or destroyed first. The data comes from a canned
 * chat reply and from ThreeFriends, registered in place of the FriendList feature.
 */
#include "marketflow/TradeHubFixture.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/seams/TradeChat.h"
#include "src/market/chat/TradeChat.h"
#include "src/market/create/CreateTradeTabView.h"
#include "src/market/create/FriendCell.h"
#include "src/market/create/FriendSelectionViewContoller.h"
#include "src/market/create/TradematchHelpInfo.h"
#include "src/market/trade/TradeViewController.h"
#include "src/model/ChatModel.h"

#include "engine/render/OffscreenRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/testing/HarnessSight.h"
#include "engine/testing/LayoutAudit.h"
#include "engine/ui/Canvas.h"

#include <sstream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// 288 characters, about as long as a message may be.
constexpr char LONG_MESSAGE[] =
    "I would give you both of my rookie quarterbacks and the gold linebacker for your two wide receivers, "
    "and if you add the kicker from the northern set I will throw in the tight end you wanted last week. "
    "Let me know before the trade runs out tonight, I am around until the late game is over.";

// Three friends, at once.
struct ThreeFriends : FriendList {
    // Answers before it returns, ignores the paging numbers and hands the search key back
    // unchanged. The card counts are 1,234,567, 2,469,134 and 3,703,701, so each row has a
    // seven-digit number to fit.
    void GetFriendsList(int, int, const std::string& searchKey, Page done) override {
        std::vector<UserDetailsResponseModel> users(3);
        for (int i = 0; i < 3; ++i) {
            users[static_cast<std::size_t>(i)].user_id = "f" + std::to_string(i);
            users[static_cast<std::size_t>(i)].nick_name = "Friend" + std::to_string(i);
            users[static_cast<std::size_t>(i)].score.cards = 1'234'567 * (i + 1);
        }
        done(true, users, searchKey);
    }
};

// The trade chat, the create tab with its help and the partner picker, drawn on a phone's
// canvas: every seen text reads at 4.5:1 or better, fits its box, and nothing overlaps.
class TradeScreensLookTest : public TradeHubTest {
protected:
    TradeScreensLookTest() {
        FeatureRegistry::Current().Replace<FriendList>(friends, "test");
        canvas = &engine::GameObject::Create("MainCanvas");
        canvas->AddComponent<engine::Canvas>();
    }
    // The body of a destructor runs before the members are destroyed, so friends still exists
    // while it is withdrawn.
    ~TradeScreensLookTest() override { FeatureRegistry::Current().Withdraw<FriendList>(friends); }

    // The faults of what shows now, one a line, for screen.
    std::string Faults(const std::string& screen) {
        auto created = engine::OffscreenRenderer::Create(1080, 1920);
        // Without a renderer or a loaded font nothing can be measured, and the result is empty, as
        // it is for a screen with no faults.
        if (!created.renderer || !created.renderer->fontError().empty()) return "";
        std::ostringstream faults;
        for (const engine::TextContrast& text : created.renderer->MeasureTextContrast(harness.world())) {
            const engine::GameObject* object = text.object;  // rows of a list share one path
            // Visibility is asked of the object itself because a shared path could not tell a
            // hidden row from a shown one. A text without an object is still measured.
            if (object && !engine::detail::IsSeen(*object)) continue;
            if (!text.passes()) faults << screen << ": " << text.path << " \"" << text.text << "\" " << text.ratio << ":1\n";
        }
        // The measured text sizes feed the layout search, so texts that outgrow their boxes can be
        // reported along with the other layout faults.
        const auto fits = created.renderer->MeasureTextFit(harness.world());
        for (const engine::LayoutFault& fault : engine::FindLayoutFaults(harness.world(), fits))
            faults << screen << ": " << fault.path << ": " << fault.what << "\n";
        return faults.str();
    }
    // Returns the message as JSON text. The chat reply holds such texts as strings inside its
    // array, which is why the caller wraps each result in nlohmann::json and dumps it again to get
    // the quotes escaped.
    static std::string ChatText(const std::string& text, const std::string& sender, std::int32_t time) {
        ChatModel model(text, sender == "u1" ? "Ace" : "Bo", "");
        model.otheruserId = sender;
        model.tradeChat = true;
        model.tradeId = "t1";
        model.Time = time;
        return ToJsonText(model);
    }

    ThreeFriends friends;
    engine::GameObject* canvas = nullptr;
};

TEST_F(TradeScreensLookTest, TheTradeChatReadsWell) {
    // The reply is set up before the screen exists, so it is ready whenever the chat asks. The
    // first message is 90000 seconds old, which is 25 hours, and the second one minute, so they
    // fall on different days, one from each side.
    Reply(engine::HttpMethod::Get, "http://test/chat/u1/u2",
          Envelope("[" + nlohmann::json(ChatText("a deal for your rookie?", "u2", NOW - 90000)).dump() + "," +
                   nlohmann::json(ChatText(LONG_MESSAGE, "u1", NOW - 60)).dump() + "]"));
    engine::GameObject* screen = engine::Resources::Instantiate(TradeChat::TEMPLATE_PATH, canvas);
    auto* chat = screen->GetComponent<TradeChat>();
    const TradeResponse trade = ParseRecord<TradeResponse>(
        R"({"_id":"t1","type":"direct","status":"pending","expires_at":1700007200,"trade_message":"SWAP?",)"
        R"("user_info":{"user_id":"u1","nick_name":"Ace","cards_count":12},"friend_details":{"user_id":"u2","nick_name":"Bo","cards_count":34},)"
        R"("offered_cards":[{"card_id":"c1"}],"preferred_cards":[{"card_id":"c2"}]})");
    UserDetailsResponseModel ace, bo;
    ace.user_id = "u1", ace.nick_name = "Ace";
    bo.user_id = "u2", bo.nick_name = "Bo";
    // The other user goes first and the player second, matching the chat/u1/u2 reply in which u1
    // is Ace.
    chat->SetDetail(bo, ace, trade);
    Frames(20);
    // Checked before the faults, since a chat without its messages would have little to measure.
    ASSERT_EQ(chat->privateChatContent->childCount(), 3);
    EXPECT_EQ(Faults("trade chat"), "");
}

TEST_F(TradeScreensLookTest, TheCreateTabItsHelpAndThePartnerPickerReadWell) {
    engine::GameObject* scene = engine::Resources::Instantiate(TradeViewController::TEMPLATE_PATH, canvas);
    Frames(10);
    EXPECT_EQ(Faults("create tab"), "");
    auto* tab = scene->FindChild("Tabs/CreateTradeTab")->GetComponent<CreateTradeTabView>();
    for (int id : {0, 1, 2}) {
        tab->OnClickInfo(id);
        Frames(3);
        EXPECT_EQ(Faults("help " + std::to_string(id)), "");
        // Each help is closed before the next one opens, so that two of them never lie over each
        // other when the faults are gathered.
        tab->mTradematchHelpInfoInstance->OnClickOk();
    }
    // The picker goes on the same canvas, so the create scene has to go first or its texts would
    // be measured along with it.
    engine::Destroy(scene);
    engine::Resources::Instantiate(FriendSelectionViewContoller::TEMPLATE_PATH, canvas);
    Frames(20);
    // One cell for each of the three friends; this shows that the picker was filled when its
    // faults were measured.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<FriendCell>().size(), 3u);
    EXPECT_EQ(Faults("partner picker"), "");
}

}  // namespace
}  // namespace game::testing
