/*
 * Builds an RSS feed of sample league news in memory and answers GET /feed/ with it. FeedFor turns
 * the query into a list of article numbers, by title search or by page, and Feed writes the
 * channel around one Item per number. The text comes from the article number and the address asked
 * for, so nothing is stored and a number keeps its title between requests.
 */
#include "devserver/home/NewsFeedEndpoints.h"

#include "devserver/DevServer.h"
#include "devserver/http/UrlParts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace devserver {

namespace {

using nlohmann::ordered_json;

constexpr int ARTICLES_PER_PAGE = 10;
constexpr int ARTICLES = 35;  // three full pages and a short fourth

constexpr std::array<const char*, 7> SUBJECTS = {"Rookie", "Quarterback", "Defense", "Trade rumour", "Draft pick", "Injury report",
                                                 "Playoff race"};
constexpr std::array<const char*, 5> TEAMS = {"Minutemen", "Rangers", "Comets", "Harbor Hawks", "Thunder"};

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Subject and team step separately through lists of 7 and 5, so the 35 articles get 35 different
// pairs. Article 12 is "Injury report news from the Comets, week 3": 12 % 7 = 5, 12 % 5 = 2, 12 /
// 5 + 1 = 3.
std::string Title(int n) {
    return std::string(SUBJECTS[static_cast<std::size_t>(n) % SUBJECTS.size()]) + " news from the " +
           TEAMS[static_cast<std::size_t>(n) % TEAMS.size()] + ", week " + std::to_string(n / 5 + 1);
}

// Article n (0 the newest): one day apart, each with a picture in its description.
std::string Item(const std::string& address, int n) {
    // The day stays within 1 to 28, and a single digit gets a leading zero: article 20 gives 8,
    // written 08.
    const int day = 28 - n % 28;
    const std::string date = (day < 10 ? "0" : "") + std::to_string(day) + " Feb 2024 14:00:00 +0000";
    const std::string picture = address + "/images/banners/news-" + std::to_string(n + 1) + ".png?w=640&h=400&title=NEWS";
    // This HTML travels as text inside the XML, so it is passed through Escape whole, the & signs
    // of the picture's query included.
    const std::string description = "<p><img class='thumb' src='" + picture + "' alt=''/></p><p>" + Title(n) + ".</p>";
    return "<item><title>" + Escape(Title(n)) + "</title><link>" + address + "/news/" + std::to_string(n + 1) +
           "</link><dc:creator>Newsroom</dc:creator><category>League</category><guid>" + address + "/?p=" +
           std::to_string(n + 1) + "</guid><pubDate>Thu, " + date + "</pubDate><description>" + Escape(description) +
           "</description></item>";
}

DevReply Feed(const std::string& address, const std::vector<int>& articles) {
    std::string body = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                       R"(<rss version="2.0" xmlns:dc="http://purl.org/dc/elements/1.1/"><channel>)"
                       "<title>League News</title><link>" + address + "</link><description>News of the league</description>"
                       "<lastBuildDate>Thu, 29 Feb 2024 14:00:00 +0000</lastBuildDate>";
    for (int n : articles) body += Item(address, n);
    body += "</channel></rss>";
    DevReply reply;
    reply.contentType = "application/rss+xml; charset=UTF-8";
    reply.body = std::move(body);
    return reply;
}

DevReply FeedFor(const DevRequest& request) {
    const std::string address = "http://" + request.Header("Host").value_or("127.0.0.1");
    std::vector<int> articles;
    if (const auto search = request.QueryValue("s")) {
        const std::string wanted = Lower(*search);
        // A search ignores paged and puts its matches in one feed; an empty term gives a feed
        // without items.
        for (int n = 0; n < ARTICLES; ++n)
            if (!wanted.empty() && Lower(Title(n)).find(wanted) != std::string::npos) articles.push_back(n);
        return Feed(address, articles);
    }
    int page = 1;
    try {
        page = std::stoi(request.QueryValue("paged").value_or("1"));
    } catch (const std::exception&) {
        return DevReply::Error(400, "paged must be a number");
    }
    // Page 4 runs from 30 to min(40, 35) and gives five articles; page 5 starts at 40, past the
    // end, and gives none, as does page 0.
    for (int n = (page - 1) * ARTICLES_PER_PAGE; page > 0 && n < std::min(page * ARTICLES_PER_PAGE, ARTICLES); ++n) articles.push_back(n);
    return Feed(address, articles);
}

}  // namespace

void InstallNewsFeedEndpoints(DevServer& server) {
    server.Handle("GET", "/feed/", [](const DevRequest& request, ordered_json&) { return FeedFor(request); });
}

}  // namespace devserver
