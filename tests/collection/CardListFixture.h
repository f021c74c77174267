/*
 * Feeds the card panel and its grids with generated rows while HTTP replies come from a list of
 * routes. Metas and Owned build JSON text, which serves as reply data for Route or goes through
 * Cards to become the records that OpenPanel hands to the panel. ScrollToRow then moves a grid,
 * and RequestsSince tells what a step made the panel ask for. The handler reads routes when a
 * request arrives, so a test can add them at any time before that request.
 */
#pragma once

#include "CardViewFixture.h"

#include "src/base/AppConfig.h"
#include "src/collection/lists/CardViewPanel.h"
#include "src/collection/lists/GridExample.h"

#include "engine/net/FakeHttpClient.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ScrollRect.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game::testing {

// The card lists over the fake HTTP client: every request is recorded as "METHOD URL" (with its
// body in bodies) and answered by the first route whose text the URL contains.
class CardListTest : public CardViewTest {
protected:
    // The base constructor has run by now and set its own handler. The one set here does not read
    // replyText or replyStatus, so answers are shaped through routes instead.
    CardListTest() {
        AppConfig config = HubConfig();
        config.remoteConfigURLForUserCardMeta = "http://test/meta";
        AppConfig::SetInstance(config);
        http->SetHandler([this](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
            sent.push_back(std::string(engine::MethodName(request.method)) + " " + request.url);
            bodies.push_back(BodyOf(request));
            // Routes are tried in the order they were added. A short part added early also catches
            // longer URLs that contain it, so the narrower route has to be added first.
            for (const auto& [part, reply] : routes)
                if (request.url.find(part) != std::string::npos) return engine::FakeReply::Text(reply(request));
            // A URL that no route matches still gets a successful reply, with an empty list.
            return engine::FakeReply::Text(R"({"status":200,"message":"ok","data":[]})");
        });
    }

    // A request without a body and one with an empty body both give an empty string.
    static std::string BodyOf(const engine::HttpRequest& request) {
        return request.body ? std::string(request.body->begin(), request.body->end()) : std::string();
    }
    // Catalogue rows (MetaCards) n0..n(count-1) from first on, created a second apart.
    static std::string Metas(int first, int count) {
        std::string rows;
        // The index becomes minutes and seconds: row 75 is created at 12:01:15. A higher number is
        // thus a newer card, and the time stays valid for indexes below 3600.
        for (int i = first; i < first + count; ++i) {
            if (!rows.empty()) rows += ",";
            rows += fmt::format(R"({{"card_meta_id":"n{0}","card_name":"NEED {0}","group_id":"g1","group_name":"QBS",)"
                                R"("collection_id":"c1","created_date_time":"2024-09-10T12:{1:02}:{2:02}Z"}})",
                                i, i / 60, i % 60);
        }
        return "[" + rows + "]";
    }
    // Owned rows h0..h(count-1) from first on, one copy each.
    static std::string Owned(int first, int count) {
        // This overload hides the base's Owned(std::string) inside CardListTest, so a test that
        // wants the single card has to qualify the name.
        std::string rows;
        for (int i = first; i < first + count; ++i) {
            if (!rows.empty()) rows += ",";
            rows += fmt::format(R"({{"card_meta_id":"h{0}","card_id":"h{0}-1","card_name":"HAVE {0}","group_id":"g1",)"
                                R"("collection_id":"c1","card_count":1}})",
                                i);
        }
        return "[" + rows + "]";
    }
    // The flag must match the text. Rows from Owned have no created_date_time, and looking up a
    // missing key in a const nlohmann::json is undefined.
    static std::vector<Card> Cards(const std::string& json, bool meta) {
        std::vector<Card> cards;
        const auto list = nlohmann::json::parse(json);
        for (const auto& row : list) {
            if (meta) {
                MetaCards m;
                m.card_meta_id = row["card_meta_id"];
                m.card_name = row["card_name"];
                m.group_id = "g1";
                m.group_name = "QBS";
                m.collection_id = "c1";
                m.created_date_time = row["created_date_time"];
                cards.push_back(CreateCardModelFromNeedCards(m));
            } else {
                Card c;
                c.card_meta_id = row["card_meta_id"];
                c.card_id = row["card_id"];
                c.card_name = row["card_name"];
                c.card_count = 1;
                cards.push_back(c);
            }
        }
        return cards;
    }

    // The envelope is built once, when the route is added, so each matching request gets the same
    // text.
    void Route(const std::string& part, std::string data) {
        routes.emplace_back(part, [text = Envelope(data)](const engine::HttpRequest&) { return text; });
    }
    // The function runs for each matching request, so the reply can depend on the URL or body, as
    // paging needs.
    void Route(const std::string& part, std::function<std::string(const engine::HttpRequest&)> reply) {
        routes.emplace_back(part, std::move(reply));
    }

    // The card panel of sub-collection g1 under the top canvas, opened with its rows.
    CardViewPanel& OpenPanel(int needCount, int haveCount) {
        engine::GameObject* root = engine::Resources::Instantiate(CardViewPanel::TEMPLATE_PATH, CardPanels::TopCanvas());
        EXPECT_NE(root, nullptr);
        CardViewPanel* panel = root->GetComponent<CardViewPanel>();
        panel->SetData(Cards(Metas(0, needCount), true), Cards(Owned(0, haveCount), false), true, "c1", "g1", "ROOKIES",
                       "QBS");
        Frames(4);
        return *panel;
    }
    static std::vector<std::string> Names(const std::vector<Card>& rows) {
        std::vector<std::string> names;
        for (const Card& row : rows) names.push_back(row.card_name);
        return names;
    }
    // Scrolls a grid so that the cell row given is the last one in view.
    static void ScrollToRow(GridExample& grid, int row) {
        const engine::RectTransform& view = grid.scrollRect->viewport ? *grid.scrollRect->viewport : grid.transform();
        // For row 5 and a view 1000 high the offset is 4 * 430 + 10 - 1000 = 730. For row 2 it
        // would be -560, which is clamped to 0 below so that the content stays at its top.
        const float top = static_cast<float>(row - 1) * 430.0f + 10.0f - view.rect().height;
        grid.scrollRect->SetVelocity({0, 50});
        grid.scrollRect->content->SetAnchoredPosition({0, std::max(0.0f, top)});
        grid.Table()->Refresh();
    }
    // Take sent.size() before the step under test and pass it as from. Entries start with the
    // method, so part may include it; a from at or past the end gives 0.
    int RequestsSince(std::size_t from, const std::string& part) const {
        int count = 0;
        for (std::size_t i = from; i < sent.size(); ++i) count += sent[i].find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    // A vector rather than a map, because the first match wins and the order of adding must be
    // kept.
    std::vector<std::pair<std::string, std::function<std::string(const engine::HttpRequest&)>>> routes;
    // This handler adds one entry here for each one it adds to sent.
    std::vector<std::string> bodies;
};

}  // namespace game::testing
