#pragma once

#include "src/home/settings/PageText.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// A web page of the maker's, read once when the view starts and drawn as scrolling text, with
// its web links as buttons that open the browser. There is no web engine: the page's text is
// what a reader gets.
class InAppPageView : public engine::Behaviour {
public:
    static constexpr float FADE_SECONDS = 0.4f;
    static constexpr const char* FAILED_TEXT = "THIS PAGE COULD NOT BE LOADED.\nCHECK YOUR CONNECTION AND TRY AGAIN.";

    const PageText& Page() const { return _page; }
    bool Loaded() const { return _loaded; }
    void OnLinkAction(const std::string& url) const;

    std::string url;  // a setting; the template may leave it empty
    engine::Ref<engine::CanvasGroup> box;    // set by the template: faded in when the page is there
    engine::Ref<engine::ScrollRect> scroll;  // set by the template
    engine::Ref<engine::Text> pageTitle;
    engine::Ref<engine::Text> pageText;
    engine::Ref<engine::GameObject> links;   // parent of the link buttons

protected:
    void Start() override;
    // The page's address from the settings.
    virtual std::string ConfiguredUrl() const = 0;

private:
    void OnPage(bool ok, const std::string& html);
    void Show(const std::string& title, const std::string& text);

    PageText _page;
    bool _loaded = false;
};

// The maker's privacy policy (the "privacyPolicyUrl" setting).
class PrivacyPolicyView : public InAppPageView {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Settings/PrivacyPolicyPanel";
    engine::Ref<engine::GameObject> privacyPolicyTrans;  // the page's box

protected:
    std::string ConfiguredUrl() const override;
};

// The maker's FAQ page (the "faqUrl" setting).
class FAQWebView : public InAppPageView {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Settings/FAQWebPanel";
    engine::Ref<engine::GameObject> faqTrans;  // the page's box

protected:
    std::string ConfiguredUrl() const override;
};

}  // namespace game
