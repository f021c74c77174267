/*
 * Sets up a signed-in user, a fixed clock and recorders for tests that open the big card view.
 * Owned builds a card, Open shows it and runs two frames, and the test then looks at sent for the
 * requests and at raised for the events. The replies can be changed between steps, since the
 * handler reads replyText and replyStatus anew for each request.
 */
#pragma once

#include "core/hub/HubFixture.h"

#include "src/collection/bigcard/BigCardView.h"
#include "src/collection/CardPanels.h"
#include "src/core/services/CardMarkEvents.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::testing {

inline constexpr char COINS[] = "http://test/coins";
inline constexpr std::int64_t NOW = 1726000000;  // 2024-09-10T20:26:40Z

// The hub on the fake HTTP client with a signed-in, registered user: every request is
// recorded as "METHOD URL" and answered with replyText, and the hub's card events as text.
class CardViewTest : public HubTest {
protected:
    CardViewTest() {
        // Initialize comes before the rest because the lines below use the hub.
        Initialize();
        UserDetailsResponseModel user;
        user.user_id = "u1";
        user.on_boarding_v2 = 1;
        user.source = "email";
        hub->Data()->userDataModel = user;
        CardPanels::now = [] { return NOW; };
        http->SetHandler([this](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
            sent.push_back(std::string(engine::MethodName(request.method)) + " " + request.url);
            return engine::FakeReply::Text(replyText, replyStatus);
        });
        // The flag is written as 1 or 0, so adding card c1 to the showcase is recorded as
        // "showcase 1 c1". Wish events name the card by card_meta_id, the other two by card_id.
        events.push_back(CardMarkEvents::Current().ShowcaseAction.Subscribe([this](bool added, const Card& card) { raised.push_back("showcase " + std::to_string(added) + " " + card.card_id); }));
        events.push_back(CardMarkEvents::Current().KeepsafeAction.Subscribe([this](bool added, const Card& card) { raised.push_back("vault " + std::to_string(added) + " " + card.card_id); }));
        events.push_back(CardMarkEvents::Current().WishListAction.Subscribe([this](bool added, const Card& card) { raised.push_back("wish " + std::to_string(added) + " " + card.card_meta_id); }));
    }
    // The clock is a static hook, so it has to be reset or it would carry over into later tests.
    ~CardViewTest() override { CardPanels::now = nullptr; }

    static Card Owned(std::string id) {
        Card card;
        card.card_id = std::move(id);
        card.card_meta_id = "m7";
        card.player_first_name = "Sam";
        card.player_last_name = "Reed";
        card.card_type = "base";
        card.card_limit = "250";
        card.card_serial_number = 17;
        card.haveIt = true;
        card.card_count = 1;
        return card;
    }
    BigCardView& Open(const Card& card, bool bottomPanelHide = false) {
        BigCardView* view = CardPanels::InstantiateBigCard();
        EXPECT_NE(view, nullptr);
        view->SetData(card, bottomPanelHide, false, false);
        Frames(2);
        return *view;
    }
    // Counts over the whole test, not since the last step.
    int SentTo(const std::string& text) const {
        int count = 0;
        for (const auto& line : sent) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    std::string replyText = R"({"status":200,"message":"ok"})";
    int replyStatus = 200;
    std::vector<std::string> sent;
    std::vector<std::string> raised;
    // Declared after raised and therefore destroyed before it, while the list that the callbacks
    // write to still exists.
    std::vector<engine::Subscription> events;
};

}  // namespace game::testing
