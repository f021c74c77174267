#pragma once

#include "src/model/Card.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

#include <string>
#include <vector>

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

class CardViewPanel;
class GridExample;

// What the card panel's tab views share: the names, the grid, the no-data object, the search
// field that a pull down shows and a push up hides, and the two viewport layouts.
class CardTabView : public engine::Behaviour {
public:
    void ResetSearchAndViewPort();
    void UpdateSearchStatus(bool show);
    void PullToSearch() { UpdateSearchStatus(true); }
    void ShowNames(const std::string& collectionName, const std::string& subCollectionName);
    void ShowNoData(bool show);
    // Switches the grid to the search rows (items) or the tab's list, and shows them.
    void ShowRows(bool search, bool toTop);
    bool HasRows() const;

    // Set by the template.
    engine::Ref<engine::GameObject> content, noDataObject;
    engine::Ref<engine::Text> noDataText, m_CollectionName, m_SubCollectionName;
    engine::Ref<GridExample> tableView;
    engine::Ref<engine::InputField> searchInputField;
    engine::Ref<engine::RectTransform> viewport;
    engine::Vector2 onNoSearchViewportPosition{0, 6}, onSearchViewportPosition{0, -45};
    engine::Vector2 onNoSearchViewportSize{940, 1395}, onSearchViewportSize{940, 1295};
    engine::Ref<CardViewPanel> panel;

    std::vector<Card> items;  // the search result
    std::string keyword;
    engine::Vector2 startPoint{}, endPoint{};
    bool isFront = true;
    bool isDragging = false;

protected:
    void Awake() override;
    // Whether a drag now may show or hide the search field.
    virtual bool ReactsToDrag() const;
    virtual void OnSearchText(const std::string& text) = 0;

private:
    void OnDragEnd(engine::Vector2 start, engine::Vector2 end);

    engine::Subscription _searchChanged;
};

}  // namespace game
