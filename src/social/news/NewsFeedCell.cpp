/*
 * Fills one news row from a feed item and handles its tap. Load keeps the item, because the later
 * tap reads its link and title; missing fields become empty text.
 */
#include "src/social/news/NewsFeedCell.h"

#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Text.h"

namespace game {

std::string NewsFeedCell::DateText(const std::optional<std::string>& pubDate) {
    std::string text = pubDate.value_or("");
    constexpr std::string_view ZONE = "+0000";
    // The search resumes where text was removed, since the rest has moved up to that position.
    // "10:00:00 +0000" becomes "10:00:00 " with its blank.
    for (auto at = text.find(ZONE); at != std::string::npos; at = text.find(ZONE, at)) text.erase(at, ZONE.size());
    return text;
}

void NewsFeedCell::Load(const RssParser::items& item, engine::GameObject* webViewnews) {
    rssFeedItem = item;
    _webViewnews = webViewnews;
    if (headLine) headLine->SetPlainText(item.title.value_or(""));
    if (date) date->SetText(DateText(item.pubDate));
    if (iconRemoteImageBehaviour) iconRemoteImageBehaviour->Load(item.matchString.value_or(""), true);
}

void NewsFeedCell::OnTapNewsFeed() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // The opener takes only http and https addresses.
    if (rssFeedItem.link) engine::UrlOpener::Instance().OpenURL(*rssFeedItem.link);
    // Fired for every tap, even when the item has no link and nothing was opened.
    AnalyticsManager::FireAnalyticsEvent("ViewArticle", {{"ArticleName", rssFeedItem.title.value_or("")}});
}

}  // namespace game
