#pragma once

#include "ImageFixture.h"

#include "src/ui/IntKeyedPooler.h"
#include "src/ui/LayoutAnchor.h"
#include "src/ui/Panel.h"
#include "src/ui/TableView.h"
#include "src/ui/TableViewCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

#include <string>
#include <vector>

namespace uitest {

// A scroll list of 300x500 carrying a cell pool and a table of type T, with a cell
// template "Cell" (a TableViewCell with its panel and anchor, the child "Views/Front").
template <typename T>
class TableTest : public ImageTest {
protected:
    explicit TableTest(bool vertical = true, engine::Vector2 size = {300, 500}) {
        templates.SetActive(false);
        cellTemplate.SetParent(templates);
        cellTemplate.AddComponent<game::LayoutAnchor>();
        cellTemplate.AddComponent<game::Panel>();
        cellTemplate.AddComponent<game::TableViewCell>();
        auto& views = builder.Panel(cellTemplate, "Views", engine::Stretch());
        builder.Panel(views, "Front", engine::Stretch());
        builder.Panel(views, "LoadingProgressImage", engine::Stretch());

        scroll = &builder.ScrollList(canvas, "List", engine::Centered(size.x, size.y), vertical);
        auto& go = scroll->gameObject();
        go.SetActive(false);
        pooler = &go.AddComponent<game::IntKeyedPooler>();
        pooler->key = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        pooler->prefab = engine::Ref<engine::GameObject>(cellTemplate);
        table = &go.AddComponent<T>();
    }
    // Wakes the list with the hooks that count and log what is shown and hidden.
    void Wake(int rows) {
        this->rows = rows;
        table->cellCountForTableView = [this](game::TableView&) { return this->rows; };
        table->willShowCellAtIndex = [this](game::TableView&, game::TableViewCell&, int index) { shown.push_back(index); };
        table->willHideCell = [this](game::TableView&, game::TableViewCell&) { ++hidden; };
        scroll->gameObject().SetActive(true);
    }
    engine::RectTransform& Content() const { return *scroll->content; }
    game::TableViewCell* CellAt(int index) const { return pooler->GetScript<game::TableViewCell>(index); }
    engine::Vector2 PositionOf(int index) const { return CellAt(index)->rectTransform().anchoredPosition(); }
    // Where the cell's upper-left corner is, from the content's upper-left corner.
    engine::Vector2 CornerOf(int index) const {
        const engine::Rect cell = CellAt(index)->rectTransform().WorldRect();
        const engine::Rect content = Content().WorldRect();
        return {cell.x - content.x, cell.yMax() - content.yMax()};
    }
    int Existing() const { return static_cast<int>(pooler->Collection.size()); }

    engine::GameObject& templates = engine::GameObject::Create("Templates");
    engine::GameObject& cellTemplate = engine::GameObject::Create("Cell");
    engine::ScrollRect* scroll = nullptr;
    game::IntKeyedPooler* pooler = nullptr;
    T* table = nullptr;
    int rows = 0;
    std::vector<int> shown;
    int hidden = 0;
};

}  // namespace uitest
