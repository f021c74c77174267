/*
 * Loads a web page's HTML once and shows it as a title, a text and link buttons inside a box that
 * fades in. Start picks the address and asks for the page, OnPage turns the answer into a
 * PageText, and Show fills and sizes the labels. The derived views differ only in the setting
 * their address comes from.
 */
#include "src/home/settings/SettingsPageViews.h"

#include "src/base/AppConfig.h"
#include "src/core/GameServices.h"
#include "src/net/APIHandler.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/anim/Tweens.h"
#include "engine/device/UrlOpener.h"
#include "engine/log/Log.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"

namespace game {

void InAppPageView::Start() {
    // An address set in the template wins over the configured one.
    if (url.empty()) url = ConfiguredUrl();
    if (box) box->SetAlpha(0);
    APIHandler* api = GameServices::Current().api();
    if (url.empty() || !api) {
        engine::Log::Warning("InAppPageView", "no page address or no client; the page stays empty");
        // The failure takes the same path as a failed request, so the box still fades in, with
        // FAILED_TEXT in it.
        return OnPage(false, "");
    }
    // The page is read as the news feed is: a plain GET, redirects followed, its size capped.
    api->GetNewsFeed(url, [self = engine::Ref(this)](bool ok, std::string text) {
        // The view may be closed before the page arrives, hence the test of self.
        if (self) self->OnPage(ok, text);
    });
}

void InAppPageView::OnPage(bool ok, const std::string& html) {
    _loaded = ok;
    _page = ok ? PageText::FromHtml(html) : PageText{};
    if (!ok) return Show("", FAILED_TEXT);
    Show(_page.title, _page.text);
    if (!links) return;
    engine::TemplateBuilder b;
    // The buttons are made after Show has filled the labels, in page order, and each keeps its own
    // copy of the address.
    for (const PageText::Link& link : _page.links) {
        auto& button = b.Button(*links, "LinkButton", link.label, engine::Stretch());
        style::SecondaryButton(button);
        button.gameObject().AddComponent<engine::LayoutElement>().SetPreferredSize(-1, Theme::ButtonHeight);
        button.onClick.Add([self = engine::Ref(this), address = link.url] { if (self) self->OnLinkAction(address); });
    }
}

void InAppPageView::Show(const std::string& title, const std::string& text) {
    if (pageTitle) pageTitle->SetPlainText(title);
    if (pageText) pageText->SetPlainText(text);
    for (engine::Text* label : {pageTitle.get(), pageText.get()}) {
        if (!label) continue;
        auto* element = label->gameObject().GetComponent<engine::LayoutElement>();
        // An empty label gets height 0, so a page without a title leaves no gap for one.
        const float height = label->text().empty() ? 0.0f : label->preferredHeight();
        if (element) element->SetPreferredSize(-1, height);
    }
    if (box) engine::Tweens::Fade(*box, 1, FADE_SECONDS);
}

void InAppPageView::OnLinkAction(const std::string& address) const {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    engine::UrlOpener::Instance().OpenURL(address);  // only http and https open
}

std::string PrivacyPolicyView::ConfiguredUrl() const {
    return AppConfig::Instance() ? AppConfig::Instance()->privacyPolicyUrl : std::string();
}

std::string FAQWebView::ConfiguredUrl() const { return AppConfig::Instance() ? AppConfig::Instance()->faqUrl : std::string(); }

}  // namespace game
