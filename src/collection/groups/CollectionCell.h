#pragma once

#include "src/model/NewCollection.h"
#include "src/ui/TableViewCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// A collection tile of the collection carousel; a tap lists the collection's groups.
class CollectionCell : public TableViewCell {
public:
    static constexpr char GROUP_LIST_PATH[] = "Prefabs/Album/CollectionGroupTableView";

    void Load(const NewCollection& item, int index);
    void TapAction();
    void CallAPI();

    // Set by the template.
    engine::Ref<engine::GameObject> shineObject;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> collectionNameText;

    int index = 0;
    NewCollection item;
    std::string collectionName, imageURL, id;
};

}  // namespace game
