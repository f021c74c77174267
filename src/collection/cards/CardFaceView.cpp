/*
 * Draws a card in two layers: a face generated at once from the record, and a downloaded picture
 * laid over it. LoadPicture records the wanted address in _pictureUrl, and later answers are
 * compared with it, so a view reused for another card ignores old ones. On large faces a coroutine
 * waits for the thumbnail to show, measures it, and fetches the full picture only when it is
 * needed. A new load or ShowTexture first cancels that larger load.
 */
#include "src/collection/cards/CardFaceView.h"

#include "src/base/TextCase.h"
#include "src/collection/cards/CardMarks.h"
#include "src/core/services/MediaCache.h"
#include "src/ui/PictureSize.h"
#include "src/ui/art/CardArt.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

// How long a thumbnail may take to show before the larger picture is asked for anyway.
constexpr int THUMBNAIL_WAIT_FRAMES = 120;

}  // namespace

engine::Color CardFaceView::RimColour(ECardType type) {
    switch (type) {
        case ECardType::LimitedInsert: return Theme::Coin;
        case ECardType::UnLimitedInsert: return Theme::Accent;
        case ECardType::BaseLimited: return Theme::PrimaryDeep;
        case ECardType::Base: break;
    }
    // Base cards end up here, as would a value outside the enum.
    return Theme::TextMuted;
}

std::string CardFaceView::KindLabel(const Card& card) {
    switch (card.CardType()) {
        case ECardType::Base: return "BASE";
        case ECardType::BaseLimited: return "LIMITED";
        case ECardType::LimitedInsert:
        case ECardType::UnLimitedInsert: break;
    }
    // Inserts carry their own type name in capitals, so "Rookie" reads "ROOKIE"; without one the
    // label is "INSERT".
    return card.card_type.empty() ? std::string("INSERT") : ToUpper(card.card_type);
}

TeamAccent CardFaceView::TeamColoursOf(int teamId) {
    for (const auto& team : MediaCache::Current().AllTeams())
        if (team.id == teamId) return Theme::TeamColours(team.color, team.background);
    // A team missing from the list, or a list that is still empty, gets the colours the theme
    // derives from blank values.
    return Theme::TeamColours("", "");
}

void CardFaceView::SetCard(const Card& card) {
    const TeamAccent team = TeamColoursOf(card.team_id);
    const engine::Color rim = RimColour(card.CardType());
    if (face) {
        face->SetGradient(engine::Gradient::Vertical(team.color, team.background));
        face->SetStroke({rimWidth, rim});
    }
    if (helmet) helmet->SetArt(art::CardHelmet(), {team.color, team.background});
    if (positionBadge) positionBadge->SetColor(team.color);
    if (positionText) {
        positionText->SetText(card.PlayerPosition());
        positionText->SetColor(team.onColor);
    }
    if (nameText) nameText->SetText(ToUpper(card.Card_Full_Name()));
    // No print run and an open run both leave the text empty, which also wipes the serial of a
    // card shown before.
    if (serialText) serialText->SetText(CardMarks::SerialText(card).value_or(""));
    if (kindPlate) kindPlate->SetColor(rim);
    if (kindText) {
        kindText->SetText(KindLabel(card));
        kindText->SetColor(Theme::ReadableOn(rim));
    }
}

void CardFaceView::LoadPicture(const std::string& url, std::function<void(bool)> done) {
    _pictureUrl = url;
    ClearLargerPicture();
    if (url.empty() || !remoteImage) {
        ShowTexture(nullptr);
        if (done) done(false);
        return;
    }
    remoteImage->Load(url, true, [self = engine::Ref(this), url, done](bool, bool success) {
        // When another address has been asked for since, the answer is dropped and done is not
        // called for it.
        if (!self || self->_pictureUrl != url) return;
        if (done) done(success && self->IsShowingPicture());
    });
}

void CardFaceView::LoadCardPicture(const Card& card, std::function<void(bool)> done) {
    // This has to come first: LoadPicture clears the larger picture and its task, and would stop a
    // coroutine started before it.
    LoadPicture(card.thumb_image_url, std::move(done));
    if (!largeImage || card.image_url.empty() || card.image_url == card.thumb_image_url) return;
    _largeTask = engine::StartCoroutine(*this, LoadLargerWhenDrawn(card.image_url, card.thumb_image_url));
}

// The strings are taken by value because the coroutine outlives the caller's card across its
// waits.
engine::Task CardFaceView::LoadLargerWhenDrawn(std::string url, std::string thumbnail) {
    // A downloaded thumbnail is decoded in the background: its size is known once it shows.
    for (int frame = 0; frame < THUMBNAIL_WAIT_FRAMES && !IsShowingPicture(); ++frame) co_await engine::NextFrame{};
    // The wait ends when a picture shows or after 120 frames, about two seconds at 60 frames a
    // second. By then the view may want another picture, so the address is checked again.
    if (_pictureUrl != thumbnail || !picture || !largeImage) co_return;
    _largeTask = 0;
    // With no thumbnail showing there is nothing to measure, and the larger picture is loaded
    // regardless.
    if (const std::shared_ptr<engine::Texture>& shown = picture->texture()) {
        const engine::Vector2 size{static_cast<float>(shown->width), static_cast<float>(shown->height)};
        if (!NeedsLargerPicture(size, picture->gameObject().transform().size())) co_return;
    }
    largeImage->Load(url, true);
}

void CardFaceView::ClearLargerPicture() {
    if (_largeTask) engine::StopCoroutine(_largeTask);
    _largeTask = 0;
    // An empty load supersedes the one under way and shows nothing.
    if (largeImage) largeImage->Load("");
}

void CardFaceView::ShowTexture(std::shared_ptr<engine::Texture> texture) {
    ClearLargerPicture();
    if (picture) picture->SetTexture(std::move(texture));
}

bool CardFaceView::IsShowingPicture() const { return picture && picture->texture(); }

}  // namespace game
