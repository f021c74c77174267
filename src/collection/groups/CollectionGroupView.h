#pragma once

#include "src/core/navigation/BaseView.h"
#include "src/model/CollectionLists.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

// The sub-collection list screen: the groups of one collection as the server lists them, with
// their completion flipping between percent and fraction every 5 s, and a search by name.
class CollectionGroupView : public BaseView {
public:
    static constexpr char ROW_PATH[] = "Prefabs/Album/CollectionGroupRow";

    void SetData(const std::vector<CollectionGroup>& list);
    void OnSearchEnter(const std::string& value);

    // Set by the template.
    engine::Ref<engine::RectTransform> tableView;  // the list's content
    engine::Ref<engine::GameObject> noCollectionObject;
    engine::Ref<engine::GameObject> collectinoScroll;
    engine::Ref<engine::GameObject> noMatchFound;

    std::optional<std::vector<CollectionGroup>> items;
    std::optional<std::vector<CollectionGroup>> searchedItems;
    float toggletime = 5;
    bool togglevalue = false;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void Fill(const std::vector<CollectionGroup>& rows);
    void DrawProgress();
};

}  // namespace game
