/*
 * Loads what a chosen brand sells and shows it in a panel of the store. A tap does not load
 * anything itself: it marks the brand as selected and asks the selection to centre it, while
 * loading starts from a separate call that branches on the store type. Packs and boxes each take
 * one request; VIP takes two in a row that fill one shared list. Replies are handled on the main
 * thread, and a timeout offers to send the same request again.
 */
#include "src/store/brands/BrandItem.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/store/brands/BrandItemsSelection.h"
#include "src/store/brands/StoreListPanels.h"
#include "src/store/packs/StorePackScrollView.h"
#include "src/store/screen/StoreView.h"
#include "src/store/StoreAPI.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"

namespace game {

namespace {

constexpr const char* BRAND_LIMIT = "100";

// Limits the pack request to the brand's own collections; the box requests send no such body and
// go by the brand id.
PackCollectionBody BrandBody(const BrandDetail& brand) {
    PackCollectionBody body;
    body.attributes.coll_ids = brand.coll_ids;
    return body;
}

}  // namespace

void BrandItem::Awake() {
    TableViewCell::Awake();
    if (auto* button = GetComponent<engine::Button>()) _tap.value = button->onClick.Subscribe([this] { OnClick(); });
}

void BrandItem::Start() {
    // A selection or parent that is already set is kept; the search is a fallback.
    if (!_selectedItemInstance) _selectedItemInstance = GetComponentInParent<BrandItemsSelection>();
    if (!_parentTransform)
        if (auto* store = engine::GameObject::FindObjectOfType<StoreView>()) _parentTransform = store->_packsList;
}

void BrandItem::SetData(const BrandDetail& brandDetail, const std::string& drivenFrom, SceneHandler* handler,
                        StoreItemType type) {
    detail = brandDetail;
    _drivenFrom = drivenFrom;
    _sceneHandler = handler;
    _storeType = type;
    if (brandName) brandName->SetText(brandDetail.brand_name);
}

void BrandItem::OnClick() {
    // Looked up again because a tap can find it still unset, for instance when the cell had no
    // such parent at Start.
    if (!_selectedItemInstance) _selectedItemInstance = GetComponentInParent<BrandItemsSelection>();
    if (!_selectedItemInstance) return;
    // The selected brand and the click flag are set before the move, so they are in place for
    // whatever the move sets off.
    _selectedItemInstance->SelectedBrandItem = this;
    _selectedItemInstance->_onClickBrandItem = true;
    _selectedItemInstance->MoveObjectInCenter(gameObject());
}

void BrandItem::StoreBrandSelection() {
    switch (_storeType) {
        case StoreItemType::Boxes: return CallBoxListAPI();
        case StoreItemType::Packs: return CallPackListAPI();
        case StoreItemType::VIP:
            // Cleared here and not in the two requests, because both append to the list. A repeat
            // of the box request thus keeps the packs already loaded.
            vipList.clear();
            return CallPackListVIPAPI([self = engine::Ref(this)](bool) {
                if (!self) return;
                // The box request starts once the packs have arrived, so packs come first in the
                // list and the panel opens only after both succeed. If either fails, no panel is
                // shown.
                self->CallBoxListVIPAPI([self](bool) {
                    if (self) self->ShowVIPPanel();
                });
            });
        // Coins have nothing to load by brand.
        case StoreItemType::Coins: return;
    }
}

// Gives null when there is no parent or the template cannot be made, and callers stop there. The
// panel goes last among its siblings; callers fill it first and activate it afterwards.
engine::GameObject* BrandItem::PlacePanel(const char* path) {
    if (!_parentTransform) return nullptr;
    engine::GameObject* panel = engine::Resources::Instantiate(path, _parentTransform.get());
    if (panel) panel->SetAsLastSibling();
    return panel;
}

// The qualifier picks the free function; without it the method would call itself forever.
void BrandItem::ShowTimeoutAlert(std::function<void()> reload) { game::ShowTimeoutAlert(std::move(reload)); }

void BrandItem::CallPackListAPI() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    // Started after the API check, so that a return without a request does not leave the spinner
    // running.
    Spinner::Current().StartOnTop();
    StoreAPI(api).GetPacks(true, BrandBody(detail), "0", detail._id, BRAND_LIMIT, "false",
                  [self = engine::Ref(this)](bool success, std::vector<PackDetail> packs, bool isTimeout) {
                      // Mutable, so that the list can be moved on into the view and not copied.
                      MainThreadQueue::Enqueue([self, success, packs = std::move(packs), isTimeout]() mutable {
                          Spinner::Current().Stop();
                          if (!self) return;
                          if (!success) {
                              // Only a timeout offers a repeat; any other failure ends here
                              // without a panel.
                              if (isTimeout) self->ShowTimeoutAlert([self] { if (self) self->CallPackListAPI(); });
                              return;
                          }
                          engine::GameObject* panel = self->PlacePanel(PACKS_PANEL);
                          if (!panel) return;
                          self->packScrollView = panel;
                          // Must come before SetData, which takes the list away.
                          ApplyHighlight(packs, self->highlightedId);
                          if (auto* view = panel->GetComponentInChildren<StorePackScrollView>(true)) {
                              view->SetData(std::move(packs), self->_drivenFrom, self->_sceneHandler.get());
                              view->UpdateGrid();
                          }
                          panel->SetActive(true);
                      });
                  });
}

// Follows the same path as the packs, but asks without the VIP flag, does not remember the panel
// and needs no grid update afterwards.
void BrandItem::CallBoxListAPI() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    Spinner::Current().StartOnTop();
    StoreAPI(api).GetBoxList("0", detail._id, BRAND_LIMIT, false,
                    [self = engine::Ref(this)](bool success, std::vector<BoxData> boxes, bool isTimeout) {
                        MainThreadQueue::Enqueue([self, success, boxes = std::move(boxes), isTimeout]() mutable {
                            Spinner::Current().Stop();
                            if (!self) return;
                            if (!success) {
                                if (isTimeout) self->ShowTimeoutAlert([self] { if (self) self->CallBoxListAPI(); });
                                return;
                            }
                            engine::GameObject* panel = self->PlacePanel(BOXES_PANEL);
                            if (!panel) return;
                            ApplyHighlight(boxes, self->highlightedId);
                            if (auto* view = panel->GetComponentInChildren<StoreBoxScrollView>(true))
                                view->SetData(std::move(boxes), self->_drivenFrom, self->_sceneHandler.get());
                            panel->SetActive(true);
                        });
                    });
}

// OnSuccess is called after a good reply and not otherwise, so its argument is true whenever it
// runs. A repeat carries the same callback along, and the chain goes on from where it stopped.
void BrandItem::CallPackListVIPAPI(std::function<void(bool)> OnSuccess) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    Spinner::Current().StartOnTop();
    StoreAPI(api).GetPacks(true, BrandBody(detail), "0", detail._id, BRAND_LIMIT, "true",
                  [self = engine::Ref(this), OnSuccess](bool success, std::vector<PackDetail> packs, bool isTimeout) {
                      MainThreadQueue::Enqueue([self, OnSuccess, success, packs = std::move(packs), isTimeout] {
                          Spinner::Current().Stop();
                          if (!self) return;
                          if (!success) {
                              if (isTimeout)
                                  self->ShowTimeoutAlert([self, OnSuccess] { if (self) self->CallPackListVIPAPI(OnSuccess); });
                              return;
                          }
                          // Packs and boxes are turned into one common record, so a single view
                          // can show both. A failed request returns before this point and adds
                          // nothing, so a repeat makes no duplicates.
                          for (const PackDetail& pack : packs) self->vipList.push_back(VIPData::FromPack(pack));
                          if (OnSuccess) OnSuccess(true);
                      });
                  });
}

// The second half of the VIP chain: it appends to the list the packs have begun and must not clear
// it. Here the VIP flag is a bool, while the pack request takes it as text.
void BrandItem::CallBoxListVIPAPI(std::function<void(bool)> OnSuccess) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    Spinner::Current().StartOnTop();
    StoreAPI(api).GetBoxList("0", detail._id, BRAND_LIMIT, true,
                    [self = engine::Ref(this), OnSuccess](bool success, std::vector<BoxData> boxes, bool isTimeout) {
                        MainThreadQueue::Enqueue([self, OnSuccess, success, boxes = std::move(boxes), isTimeout] {
                            Spinner::Current().Stop();
                            if (!self) return;
                            if (!success) {
                                if (isTimeout)
                                    self->ShowTimeoutAlert([self, OnSuccess] { if (self) self->CallBoxListVIPAPI(OnSuccess); });
                                return;
                            }
                            for (const BoxData& box : boxes) self->vipList.push_back(VIPData::FromBox(box));
                            if (OnSuccess) OnSuccess(true);
                        });
                    });
}

void BrandItem::ShowVIPPanel() {
    // The highlight is applied to the full list, so it can fall on a pack or on a box.
    ApplyHighlight(vipList, highlightedId);
    engine::GameObject* panel = PlacePanel(VIP_PANEL);
    if (!panel) return;
    if (auto* view = panel->GetComponentInChildren<StoreVIPScrollView>(true))
        view->SetData(vipList, _drivenFrom, _sceneHandler.get());
    panel->SetActive(true);
}

}  // namespace game
