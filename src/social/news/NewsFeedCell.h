#pragma once

#include "src/social/news/RssParser.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class RemoteImageBehaviour;

// One article of the news list: headline, date and thumbnail; a tap opens it in the browser.
class NewsFeedCell : public engine::Behaviour {
public:
    void Load(const RssParser::items& item, engine::GameObject* webViewnews);
    void OnTapNewsFeed();
    // The feed's date without its "+0000" zone text (the blank before it stays).
    static std::string DateText(const std::optional<std::string>& pubDate);

    engine::Ref<engine::Text> headLine;  // set by the template
    engine::Ref<engine::Text> date;
    engine::Ref<RemoteImageBehaviour> iconRemoteImageBehaviour;
    RssParser::items rssFeedItem;

private:
    engine::Ref<engine::GameObject> _webViewnews;
};

}  // namespace game
