/*
 * Creates the transport and turns a failed request into an alert whose confirmation acts on the
 * status code. The transport and the draining of the main-thread queue start together, in Init or
 * at the first use of Transport(). CreateAlert queues its work, then parses the reply for an
 * update link, shows the alert and waits for the tap. The alert queue and the log-out are looked
 * up at the moment of use, since either may be absent.
 */
#include "src/net/APIHandler.h"

#include "src/base/AppConfig.h"
#include "src/model/BaseResponse.h"
#include "src/base/JsonRecord.h"
#include "src/base/MainThreadQueue.h"
#include "src/base/FeatureRegistry.h"
#include "src/net/InformationAlert.h"
#include "src/net/SessionEnd.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/UrlOpener.h"
#include "engine/log/Log.h"

#include <cctype>
#include <utility>

namespace game {

namespace {

bool IsWebAddress(const std::string& url) {
    auto startsWith = [&url](std::string_view scheme) {
        if (url.size() < scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            // The cast matters for non-ASCII bytes: where char is signed they are negative, and
            // tolower is undefined for those.
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

// The update page opens only in a browser, never as a file or a program.
void OpenUpdateLink(const std::string& url) {
    if (url.empty()) return;
    if (!IsWebAddress(url)) {
        engine::Log::Warning("APIHandler", "the update link is not a web address; not opened");
        return;
    }
    engine::UrlOpener::Instance().OpenURL(url);
}

void ShowInformationAlert(const std::string& title, const std::string& message, std::function<void(bool)> tapped) {
    InformationAlert* alerts = Offered<InformationAlert>();
    if (!alerts) {
        engine::Log::Warning("APIHandler", "no alert queue for \"" + title + "\"");
        return;
    }
    alerts->ShowInformationAlert(title, message, std::move(tapped));
}

}  // namespace

void APIHandler::Awake() {
    // Only a root object is marked to survive scene loads; one with a parent is left to its
    // parent.
    if (!gameObject().parent()) engine::DontDestroyOnLoad(gameObject());
}

void APIHandler::Init(std::unique_ptr<engine::HttpClient> client) {
    if (nativeAPIHandler) return;
    nativeAPIHandler = std::make_unique<APIHandlerNativeAndroid>(std::move(client));
    _queueDrain = MainThreadQueue::Attach(engine::World::Current());
}

APIHandlerNativeAndroid& APIHandler::Transport() {
    if (!nativeAPIHandler) Init();
    return *nativeAPIHandler;
}

void APIHandler::CreateAlert(const std::string& _Title, const std::string& _Message, int _StatusCode,
                             std::optional<std::string> _Data) {
    MainThreadQueue::Enqueue([self = engine::Ref<APIHandler>(this), _Title, _Message, _StatusCode,
                              _Data = std::move(_Data)] {
        ForceUpdateData entry;
        if (_Data) {
            // A reply that does not parse, or one with an empty data list, leaves entry at its
            // defaults, and the alert is still shown.
            auto reply = TryParseRecord<ForceUpdateResponse>(*_Data);
            if (reply && !reply->data.empty()) entry = reply->data.front();
        }
        ShowInformationAlert(_Title, _Message, [self, _StatusCode, url = entry.url](bool flag) {
            if (!flag) return;
            if (_StatusCode == 401) {
                // Without a log-out on offer the token alone is forgotten, so the refused one is
                // not reused. self is tested because the tap can come long after the call. For
                // codes other than 401 and 426 the tap does nothing more.
                if (SessionEnd* session = Offered<SessionEnd>()) {
                    session->Logout();
                } else if (self) {
                    self->ForgetToken();
                }
            } else if (_StatusCode == 426) {
                OpenUpdateLink(url);
            }
        });
    });
}

const AppConfig* APIHandler::ConfigFor(const char* operation) {
    const AppConfig* config = AppConfig::Instance();
    if (!config) engine::Log::Error("APIHandler", std::string(operation) + ": no configuration");
    return config;
}

void APIHandler::MosvalDebug(const std::exception& log) {
    engine::Log::Warning("APIHandler", std::string("a reply did not parse: ") + log.what());
}

}  // namespace game
