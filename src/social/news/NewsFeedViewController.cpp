/*
 * Shows a paged RSS feed in a table and swaps it for search results as the user types. Page loads
 * and searches both go through Read, which sends the request and hands the reply to OnRead; a page
 * that parses is stored in rssReadersList and the table reloads from there. Filling rows near the
 * end asks for the next page, so scrolling drives the paging. pageNo, _feedEnded, _searchResult
 * and _reading together decide whether another page may be asked for, and _generation tells the
 * current reply from a stale one.
 */
#include "src/social/news/NewsFeedViewController.h"

#include "src/base/AppConfig.h"
#include "src/core/GameServices.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/social/news/NewsFeedCell.h"
#include "src/ui/TableView.h"

#include "engine/core/GameObject.h"
#include "engine/formats/PercentEncoding.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"

#include <cctype>

namespace game {

namespace {

constexpr char LOAD_MORE[] = "LoadMoreRssFeedAction";
constexpr char DELAY_SEARCH[] = "DelaySearch";
// Rows before the end at which the next page is asked for, and the scroll speed it needs.
constexpr int ROWS_BEFORE_END = 3;
constexpr float PAGING_VELOCITY = 10;

// Text of nothing but whitespace becomes "", which counts as a cleared search. The cast is needed
// because std::isspace is undefined for negative values, which non-ASCII bytes are where char is
// signed.
std::string TrimStart(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return text.substr(at);
}

void ShowReadingSpinner(engine::GameObject& parent, bool on) {
    if (on) Spinner::Current().Start(parent);
    else Spinner::Current().Stop();
}

}  // namespace

void NewsFeedViewController::Awake() {
    // An address set in the template wins over the one in the settings.
    if (feedUrl.empty() && AppConfig::Instance()) feedUrl = AppConfig::Instance()->feedUrl;
    if (noNewsFound) noNewsFound->SetActive(false);
}

void NewsFeedViewController::OnEnable() {
    engine::Invoke(*this, LOAD_MORE, FIRST_LOAD_DELAY, [this] { LoadMoreRssFeedAction(); });
    if (searchInputField)
        _typed = searchInputField->onValueChanged.Subscribe([this](const std::string& text) { OnTextValueChange(text); });
    if (!tableView) return;
    // The table's callbacks hold a checked reference, not a bare this, so a call after the
    // controller is gone yields 0 rows or does nothing.
    tableView->cellCountForTableView = [self = engine::Ref(this)](TableView&) { return self ? self->MaxRssFeeds() : 0; };
    tableView->willShowCellAtIndex = [self = engine::Ref(this)](TableView&, TableViewCell& cell, int index) {
        if (!self) return;
        const RssParser::items* article = self->Article(index);
        auto* row = cell.gameObject().GetComponent<NewsFeedCell>();
        if (row && article) row->Load(*article, self->webViewObject.get());
        self->OnRowFilled(index);
    };
}

void NewsFeedViewController::OnDisable() {
    engine::CancelInvoke(*this, LOAD_MORE);
    engine::CancelInvoke(*this, DELAY_SEARCH);
    _typed.Release();
    if (!tableView) return;
    tableView->cellCountForTableView = nullptr;
    tableView->willShowCellAtIndex = nullptr;
}

int NewsFeedViewController::MaxRssFeeds() const {
    int count = 0;
    for (const RssParser& page : rssReadersList) count += static_cast<int>(page.channels.item.size());
    return count;
}

// Rows run through the pages in order, whatever each page's length.
const RssParser::items* NewsFeedViewController::Article(int index) const {
    // With two pages of 10, index 12 passes the first page, becomes 2 and gives the third article
    // of the second page.
    if (index < 0) return nullptr;
    for (const RssParser& page : rssReadersList) {
        const auto size = static_cast<int>(page.channels.item.size());
        if (index < size) return &page.channels.item[static_cast<std::size_t>(index)];
        index -= size;
    }
    return nullptr;
}

void NewsFeedViewController::OnRowFilled(int index) {
    // With 10 articles loaded, rows 7, 8 and 9 pass this test.
    if (index < MaxRssFeeds() - ROWS_BEFORE_END) return;
    if (!scrollRect || scrollRect->velocity().y <= PAGING_VELOCITY) return;
    canCallRefresh = true;
    LoadMoreRssFeedAction();
}

void NewsFeedViewController::LoadMoreRssFeedAction() {
    // pageNo is the page to read next, so with maxPageCount 5 the last one asked for is page 4.
    if (_reading || _searchResult || _feedEnded || pageNo >= maxPageCount) return;
    Read(feedUrl + "?paged=" + std::to_string(pageNo), false);
}

void NewsFeedViewController::OnTextValueChange(const std::string& text) {
    searchString = TrimStart(text);
    // Each change restarts the wait: changes at 0 s and 0.5 s give one search at 1.25 s. Clearing
    // the field skips the wait and brings the feed back at once.
    engine::CancelInvoke(*this, DELAY_SEARCH);
    if (searchString.empty()) return OnSearchEnter("");
    engine::Invoke(*this, DELAY_SEARCH, SEARCH_DELAY, [this] { DelaySearch(); });
}

void NewsFeedViewController::DelaySearch() { OnSearchEnter(searchString); }

void NewsFeedViewController::OnSearchEnter(const std::string& value) {
    pageNo = 1;
    _feedEnded = false;
    _searchResult = !value.empty();
    if (_searchResult) return Read(feedUrl + "?s=" + engine::PercentEncode(value), true);
    // Page 1 is read here as a replacement, for which OnRead does not advance pageNo, so it is set
    // to the following page beforehand.
    pageNo = 2;
    Read(feedUrl + "?paged=1", true);
}

void NewsFeedViewController::Read(const std::string& url, bool replaces) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    // A search may start while a read is on its way. The spinner then already runs, and since the
    // stale reply is dropped, it is stopped once, by the reply that counts.
    if (!_reading) ShowReadingSpinner(gameObject(), true);
    _reading = true;
    const int generation = ++_generation;
    api->GetNewsFeed(url, [self = engine::Ref(this), generation, replaces](bool ok, std::string text) {
        // A later read (a search) took this one's place.
        if (!self || generation != self->_generation) return;
        self->OnRead(replaces, ok, text);
    });
}

void NewsFeedViewController::OnRead(bool replaces, bool ok, const std::string& text) {
    _reading = false;
    ShowReadingSpinner(gameObject(), false);
    std::optional<RssParser> page = ok ? RssParser::Parse(text) : std::nullopt;
    if (!page) {
        // Nothing is added; a failed first page or search shows the empty state.
        if (noNewsFound) noNewsFound->SetActive(MaxRssFeeds() == 0);
        return;
    }
    // Advancing only after a page has parsed lets a failed page be asked for again.
    if (!replaces) ++pageNo;
    if (page->channels.item.size() < static_cast<std::size_t>(limit)) _feedEnded = true;
    // The old pages go only once their replacement has parsed, so a failed read leaves the loaded
    // articles in place.
    if (replaces) rssReadersList.clear();
    rssReadersList.push_back(std::move(*page));
    if (noNewsFound) noNewsFound->SetActive(MaxRssFeeds() == 0);
    Rebuild();
}

void NewsFeedViewController::Rebuild() {
    if (!tableView) return;
    if (!tableView->gameObject().activeSelf()) tableView->gameObject().SetActive(true);
    tableView->Reload();
}

}  // namespace game
