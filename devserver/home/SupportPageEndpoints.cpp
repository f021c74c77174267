/*
 * Serves two fixed HTML pages that are built into the program; each handler ignores the request
 * and the JSON object it is passed and wraps its page in a fresh reply.
 */
#include "devserver/home/SupportPageEndpoints.h"

#include "devserver/DevServer.h"

#include <string>

namespace devserver {

namespace {

using nlohmann::ordered_json;

// The script changes the title from FAQ to scripted wherever scripts run, so the title shows
// whether they did. A raw literal ends at its first closing parenthesis followed by a double
// quote, so page text must not hold that pair.
constexpr char FAQ_PAGE[] = R"(<!doctype html>
<html><head><title>FAQ</title><style>body { font-family: sans-serif; }</style></head>
<body><h1>Frequently asked questions</h1>
<h2>How do I open a pack?</h2><p>Tap a pack in the store and confirm.</p>
<h2>Why did my trade fail?</h2><p>Both fans must still own the cards &amp; accept within the hour.</p>
<p>More help: <a href="https://help.example/contact">contact us</a>.</p>
<script>document.title = "scripted";</script>
</body></html>)";

constexpr char PRIVACY_PAGE[] = R"(<!doctype html>
<html><head><title>Privacy policy</title></head>
<body><h1>Privacy policy</h1>
<p>We keep your account, your cards and your chat messages to run the game.</p>
<p>We never sell what we keep about you.</p>
<ul><li>Account: your nick name and e-mail.</li><li>Play: your cards, trades and coins.</li></ul>
<p><a href="https://help.example/privacy">The full policy</a></p>
</body></html>)";

// A DevReply starts out as application/json, so the type must be set for the markup to be read as
// a page.
DevReply HtmlPage(const char* html) {
    DevReply reply;
    reply.contentType = "text/html; charset=UTF-8";
    reply.body = html;
    return reply;
}

}  // namespace

void InstallSupportPageEndpoints(DevServer& server) {
    server.Handle("GET", "/pages/faq", [](const DevRequest&, ordered_json&) { return HtmlPage(FAQ_PAGE); });
    server.Handle("GET", "/pages/privacy-policy", [](const DevRequest&, ordered_json&) { return HtmlPage(PRIVACY_PAGE); });
}

}  // namespace devserver
