#pragma once

#include "src/social/news/RssParser.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class InputField;
class ScrollRect;
}  // namespace engine

namespace game {

class TableView;

// Fetches the news feed a page at a time (pages 1 to 4) and runs the search; the list shows
// the articles of the loaded pages in order.
class NewsFeedViewController : public engine::Behaviour {
public:
    static constexpr float FIRST_LOAD_DELAY = 0.4f;  // seconds after the screen shows
    static constexpr float SEARCH_DELAY = 0.75f;     // seconds after the last key
    static constexpr int limit = 10;                 // articles of a full page

    void LoadMoreRssFeedAction();
    // Articles over all loaded pages.
    int MaxRssFeeds() const;
    // The article of list row index, or null.
    const RssParser::items* Article(int index) const;
    void OnTextValueChange(const std::string& text);
    void DelaySearch();
    // A search for value, or with "" page 1 again; either replaces the loaded pages.
    void OnSearchEnter(const std::string& value);
    // The list asks for the next page when row index is filled while moving towards later rows.
    void OnRowFilled(int index);

    engine::Ref<TableView> tableView;  // set by the template
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::InputField> searchInputField;
    engine::Ref<engine::GameObject> noNewsFound;
    engine::Ref<engine::GameObject> webViewObject;
    std::string feedUrl;  // from the settings when the template leaves it empty
    std::vector<RssParser> rssReadersList;
    std::string searchString;
    bool canCallRefresh = false;
    int maxPageCount = 5;
    int pageNo = 1;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // One read at a time: a new read (a search) makes the one on its way stale.
    void Read(const std::string& url, bool replaces);
    void OnRead(bool replaces, bool ok, const std::string& text);
    void Rebuild();

    int _generation = 0;
    bool _reading = false;
    // The feed gave a page shorter than a full one: it has no later page.
    bool _feedEnded = false;
    // The list shows a search result, which does not page.
    bool _searchResult = false;
    engine::Subscription _typed;
};

}  // namespace game
