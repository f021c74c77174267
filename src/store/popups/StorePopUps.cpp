/*
 * Opens the pack and coins pop-ups and fills them from the store's API. The pack pop-up is created
 * only once its packs have arrived; the coins pop-up appears at once and gets its bundles after a
 * connectivity probe and a request. The coins pop-up may be closed while either is pending, so its
 * callbacks hold Refs and test them. The spinner is shared state: a path that ends early after it
 * was started has to stop it.
 */
#include "src/store/popups/StorePopUps.h"

#include "src/base/TextCase.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/base/MainThreadQueue.h"
#include "src/net/NetworkCheck.h"
#include "src/model/CoinsBundle.h"
#include "src/model/PackDetail.h"
#include "src/store/coins/StoreCoinsScrollView.h"
#include "src/store/packs/StorePackScrollView.h"
#include "src/store/vip/VIPManager.h"
#include "src/store/StoreAPI.h"

#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// A path that leads nowhere, or to an object without a text, is skipped silently, so a renamed
// object shows up only as a missing label.
void SetText(engine::GameObject& root, const char* path, const std::string& text) {
    if (engine::GameObject* object = root.FindChild(path))
        if (auto* label = object->GetComponent<engine::Text>()) label->SetText(text);
}

void SetShown(engine::GameObject& root, const char* path, bool shown) {
    if (engine::GameObject* object = root.FindChild(path)) object->SetActive(shown);
}

// Expects the spinner to be running and stops it on both paths, without an API and when the reply
// comes. The callback is not run here but handed to the view with the bundles.
void GetStoreCoinsList(engine::GameObject& popUp, const std::string& drivenFrom, std::function<void()> callback) {
    if (!GameServices::Current().api()) return Spinner::Current().Stop();
    StoreAPI(GameServices::Current().api()).GetStoreCoinsList([popUp = engine::Ref(&popUp), drivenFrom,
                                        callback = std::move(callback)](bool success, int,
                                                                        std::vector<CoinsBundle> bundles) {
        Spinner::Current().Stop();
        // The view is filled from the main thread's queue, so the pop-up can still close between
        // the reply and this step, hence the test inside. The lambda is mutable so that the
        // bundles can be moved on.
        MainThreadQueue::Enqueue([popUp, drivenFrom, callback, success, bundles = std::move(bundles)]() mutable {
            // A failed request leaves the pop-up open without bundles, and the callback is
            // dropped.
            if (!success || !popUp) return;
            engine::GameObject* list = popUp->FindChild("CoinsScrollPanel");
            auto* view = list ? list->GetComponent<StoreCoinsScrollView>() : nullptr;
            if (!view) return;
            view->SetData(std::move(bundles), drivenFrom, NavigationServices::Current().GetSceneHandler(), callback);
            list->SetActive(true);
        });
    });
}

}  // namespace

// Stops a spinner it did not start, so the caller may show one before calling. Without an API,
// after a failed request or without a parent for pop-ups, no pop-up opens and the callback is not
// run.
void StorePopUps::ShowPackPopUp(PackPopUpRequest request) {
    if (!GameServices::Current().api()) return Spinner::Current().Stop();
    PackCollectionBody body;
    body.attributes.coll_ids = {request.collection_id};
    body.attributes.group_id = request.groupId;
    const bool isVIP = VIPManager::IsUserVIPEnabled();
    StoreAPI(GameServices::Current().api()).GetChaseCardPacks(
        true, body, "0", request.collection_id, "100", isVIP, request.isChaseCard,
        request.packType == EPackType::Dynamic, request.isGuestPack,
        [drivenFrom = request.drivenFrom, callback = std::move(request.callback)](bool success,
                                                                                  std::vector<PackDetail> packs) {
            // Stopped first so that the early return below leaves no spinner; it is started again
            // on the scene's top canvas once a pop-up is about to open.
            Spinner::Current().Stop();
            engine::GameObject* parent = PopUps::Current().Parent();
            if (!success || !parent) return;
            SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
            if (scene && scene->topCanvas) Spinner::Current().Start(*scene->topCanvas);
            engine::GameObject* popUp = engine::Resources::Instantiate("Prefabs/Views/StorePopUPPanel", parent);
            if (popUp) {
                popUp->SetAsLastSibling();
                // Has to come before SetData, which moves the packs away and would leave no count
                // to size by.
                AdjustSizeOfPopup(static_cast<int>(packs.size()), *popUp);
                if (auto* view = popUp->GetComponentInChildren<StorePackScrollView>(true)) {
                    view->SetData(std::move(packs), drivenFrom, scene);
                    view->UpdateGrid();
                }
            }
            // Runs even if the template could not be instantiated, since the request itself
            // succeeded.
            if (callback) callback();
            // The spinner covers the pop-up while its pictures arrive.
            Spinner::Current().StopAfter(2);
        });
}

// Passes the count on and leaves the choice of size to AdjustPopUpFrame. A pop-up without the view
// keeps its size.
void StorePopUps::AdjustSizeOfPopup(int count, engine::GameObject& popUp) {
    auto* view = popUp.GetComponentInChildren<StorePackScrollView>(true);
    // The title band and the grid stretch with the frame: only the frame and its background take
    // the sizes, so the grid never spills past the frame and the title stays on top.
    if (view) PopUps::AdjustPopUpFrame(count, {view->m_Frame, view->m_FrameBG, nullptr, nullptr});
}

// The section picks the texts and, for two sections, the list's rectangle. The match is exact, so
// "vip" does not count as "VIP" and takes the last branch, where another section goes into the
// message in capitals: "packs" gives "BUY MORE COINS TO GET YOUR FAVORITE PACKS !".
void StorePopUps::ShowCoinsPopUp(const std::string& drivenFrom, const std::string& section,
                                 std::function<void()> callback) {
    engine::GameObject* parent = PopUps::Current().Parent();
    if (!parent) return;
    engine::GameObject* popUp = engine::Resources::Instantiate("Prefabs/Store/CoinsPopUpPanel", parent);
    if (!popUp) return;
    popUp->SetAsLastSibling();
    engine::GameObject* list = popUp->FindChild("CoinsScrollPanel");
    if (section == "VIP") {
        SetText(*popUp, "Panel/TitleText", "VIP ACCESS RESTRICTED");
        SetShown(*popUp, "Text", false);
        SetShown(*popUp, "VipText", true);
        if (list) {
            // Centred at -155 with a height of 1130, the list reaches from -720 to 410, which
            // keeps it inside the card and below the VIP text that ends at 460.
            list->transform().SetAnchoredPosition(engine::Vector2{0, -155});
            list->transform().SetSizeDelta(engine::Vector2{940, 1130});
        }
    } else if (section == "HeaderCoins") {
        SetText(*popUp, "Panel/TitleText", "BUY COINS");
        // With no message to show, the list is centred and made taller, taking over the message's
        // room.
        SetText(*popUp, "Text", " ");
        if (list) {
            list->transform().SetAnchoredPosition({0, 0});
            list->transform().SetSizeDelta({940, 1380});
        }
    } else if (section == "Tournament") {
        SetText(*popUp, "Panel/TitleText", "LOW COIN BALANCE");
        SetText(*popUp, "Text", "BUY MORE COINS TO JOIN YOUR FAVORITE TOURNAMENT !");
    } else if (section == "SpinWheelVIP") {
        SetText(*popUp, "Panel/TitleText", "VIP ACCESS RESTRICTED");
        SetText(*popUp, "Text", "MAKE A COIN PURCHASE TO GET VIP STATUS !");
    } else {
        SetText(*popUp, "Panel/TitleText", "LOW COIN BALANCE");
        SetText(*popUp, "Text", "BUY MORE COINS TO GET YOUR FAVORITE " + ToUpper(section) + " !");
    }
    // The probe reaches the server; the pop-up may be closed before it answers.
    NetworkCheck::CheckConnectivity(
        [parent = engine::Ref(parent), popUp = engine::Ref(popUp), drivenFrom,
         callback = std::move(callback)](bool online) mutable {
            if (!parent || !popUp) return;
            // Offline, only the notice appears: the spinner has not been started yet, and the
            // callback is dropped.
            if (!online) return SetShown(*popUp, "NetworkText", true);
            // Started only after both Refs are tested; GetStoreCoinsList takes over stopping it.
            Spinner::Current().Start(*parent);
            GetStoreCoinsList(*popUp, drivenFrom, std::move(callback));
        },
        false);
}

}  // namespace game
