#pragma once

#include "src/collection/lists/CardTabView.h"
#include "src/model/FilterBody.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {

class CommonFilterAndSort;

// The HAVE tab of the card panel: the owned rows, a server search of 3 characters or none, its
// own filter and sort panel, and the keep-safe event on the rows.
class SmallHaveCardView : public CardTabView {
public:
    // The closed panel shows its title and its FILTER and SORT switches whole.
    static constexpr float FILTER_Y = -1445;

    SmallHaveCardView();

    void SetData(const std::vector<Card>& rows, const std::string& collectionId, const std::string& groupId,
                 const std::string& collectionName, const std::string& subCollectionName);
    void OnSearchWithFilterEnter(const std::string& text);
    void OnApplyFilter(FilterBody body, bool isFilterResetted);
    void Search();
    void OnKeepSafe(bool added, const Card& card);

    bool isNew = false;
    engine::Ref<CommonFilterAndSort> handler;
    std::string _collectionId, _groupId;
    FilterBody filterBody;

protected:
    void Start() override;
    void OnDestroy() override;
    bool ReactsToDrag() const override;
    void OnSearchText(const std::string& text) override { OnSearchWithFilterEnter(text); }

private:
    void CreateFilter();

    bool _canScroll = false;
    engine::Subscription _keepSafe, _filterApplied;
};

}  // namespace game
