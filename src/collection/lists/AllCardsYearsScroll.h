#pragma once

#include "src/collection/YearBar.h"
#include "src/model/Album.h"

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class AllCardsYearsScroll;

// One album label of a card list's year bar.
class AllCardsYearCell : public YearBarCell {
public:
    void SetData(const Album& item, AllCardsYearsScroll& bar);
    void OnTapAction() override;
    // The filter panel chose this album: centre it without telling the host.
    void OnFilterSelection();
    engine::Text* Label() const override;

    engine::Ref<engine::Text> label;  // set by the template
    engine::Ref<AllCardsYearsScroll> scroll;
};

// The year bar above a card list: the albums by name, the host told which name was chosen.
class AllCardsYearsScroll : public YearBar {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Album/AllCardsYearCell";

    void ShiftContentToStartPosition(const std::vector<Album>& albumList, std::function<void(const std::string&)> action);
    void MoveYearContentToAllignCentre() { Centre(true); }
    void MoveYearContentToAlignCenterForFilter() { Centre(false); }

    std::string selectedAlbumName;
    std::function<void(const std::string&)> callBack;

protected:
    const std::string& KeyOf(const Album& album) const override { return album.album_name; }
    std::string& Selected() override { return selectedAlbumName; }
    void OnChosen(const std::string& key) override;
    // Also switches the scroll view off and on again.
    void OnCentred(engine::ScrollRect& scroll) override;
};

}  // namespace game
