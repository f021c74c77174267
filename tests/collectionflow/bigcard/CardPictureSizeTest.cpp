#include "collection/CardViewFixture.h"

#include "src/collection/cards/CardFaceView.h"

#include "src/ui/SimpleImageDownloader.h"

#include "devserver/pictures/PngEncoder.h"

#include "engine/tasks/WorkerPool.h"

#include <string>

namespace game::testing {
namespace {

// The card's two pictures as a server offers them: a 200 x 280 thumbnail and a 600 x 840 one.
class CardPictureSizeTest : public CardViewTest {
protected:
    CardPictureSizeTest() {
        http->SetHandler([this](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
            sent.push_back(std::string(engine::MethodName(request.method)) + " " + request.url);
            const bool thumb = request.url.find("/thumb/") != std::string::npos;
            const bool full = request.url.find("/full/") != std::string::npos;
            if (!thumb && !full) return engine::FakeReply::Text(replyText);
            if (thumb && thumbFails) return engine::FakeReply::Text("gone", 404);
            const std::string png = devserver::EncodeSolidPng(thumb ? 200 : 600, thumb ? 280 : 840, {20, 90, 160});
            engine::FakeReply reply;
            reply.body.assign(png.begin(), png.end());
            return reply;
        });
        // The hub's fake client, which the hub owns and polls, also serves the pictures.
        SimpleImageDownloader::SetHttpClient(std::shared_ptr<engine::HttpClient>(std::shared_ptr<void>(), http));
    }
    ~CardPictureSizeTest() override {
        engine::WorkerPool::Instance().WaitIdle();
        SimpleImageDownloader::SetHttpClient(nullptr);
    }
    // Lets the downloads, the background reads and their results on the main thread run.
    void Settle(int rounds = 150) {
        for (int i = 0; i < rounds; ++i) {
            engine::WorkerPool::Instance().WaitIdle();
            Frames(1);
        }
    }
    static Card Pictured(const std::string& id) {
        Card card = Owned(id);
        card.thumb_image_url = "http://test/cards/thumb/" + id + ".png";
        card.image_url = "http://test/cards/full/" + id + ".png";
        return card;
    }
    static int WidthOf(const engine::Ref<engine::RawImage>& image) {
        return image && image->texture() ? image->texture()->width : 0;
    }

    bool thumbFails = false;
};

TEST_F(CardPictureSizeTest, TheFullCardDrawsTheLargePictureOverTheThumbnail) {
    BigCardView& view = Open(Pictured("c1"));
    Settle();
    ASSERT_TRUE(view.face);
    EXPECT_EQ(WidthOf(view.face->picture), 200);
    EXPECT_EQ(WidthOf(view.face->largePicture), 600);
    EXPECT_EQ(SentTo("GET http://test/cards/full/c1.png"), 1);
    // The next card takes the first card's large picture away, even when it has none of its own.
    thumbFails = true;
    Card other = Pictured("c2");
    other.image_url.clear();
    view.face->LoadCardPicture(other);
    Settle();
    EXPECT_EQ(WidthOf(view.face->largePicture), 0);
    EXPECT_EQ(SentTo("GET http://test/cards/full/"), 1);
}

TEST_F(CardPictureSizeTest, AMissingThumbnailStillGetsTheLargePicture) {
    thumbFails = true;
    BigCardView& view = Open(Pictured("c3"));
    Settle();
    EXPECT_EQ(WidthOf(view.face->picture), 0);
    EXPECT_EQ(WidthOf(view.face->largePicture), 600);
}

}  // namespace
}  // namespace game::testing
