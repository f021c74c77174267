/*
 * Clicks the selected brand again so that its list is reloaded; the BrandItem may sit on the
 * selected object or on one of its children.
 */
#include "src/store/brands/BrandItem.h"
#include "src/store/brands/BrandItemsSelection.h"
#include "src/store/screen/StoreView.h"

namespace game {

void StoreView::ReloadSelectedBrand() {
    StoreView* store = engine::GameObject::FindObjectOfType<StoreView>();
    if (!store || !store->_selectedBrandObject) return;
    BrandItem* brand = store->_selectedBrandObject->GetComponent<BrandItem>();
    if (!brand) brand = store->_selectedBrandObject->GetComponentInChildren<BrandItem>();
    if (!brand) return;
    // Cleared before OnClick, so the click finds no name kept from earlier.
    if (brand->_selectedItemInstance) brand->_selectedItemInstance->tempSelectedName.clear();
    brand->OnClick();
}

}  // namespace game
