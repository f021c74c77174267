#pragma once

#include "src/collection/YearBar.h"
#include "src/model/Album.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}  // namespace engine

namespace game {

class AlbumView;
class AlbumYearScroll;

// One album of the year bar.
class AlbumYearCell : public YearBarCell {
public:
    void SetData(const Album& item, AlbumYearScroll& scroll);
    void OnTapAction() override;
    engine::Text* Label() const override;

    engine::Ref<engine::Text> _id;  // the label; set by the template
    engine::Ref<AlbumYearScroll> scroll;
};

// The album screen's year bar: the albums by id, a choice loads the album's collections.
class AlbumYearScroll : public YearBar {
public:
    // Places one cell per album under the content; the first cell is kept for TapFirstCell.
    void Build(AlbumView& view, const std::vector<Album>& list, const std::string& cellTemplate);
    void ShiftContentToStartPosition(const std::vector<Album>& albumList) { MoveToStart(albumList); }
    void TapFirstCell();
    void MoveYearContentToAllignCentre() { Centre(true); }

    engine::Ref<AlbumView> m_AlbumView;
    std::string selectedAlbumId;

protected:
    const std::string& KeyOf(const Album& album) const override { return album._id; }
    std::string& Selected() override { return selectedAlbumId; }
    void OnChosen(const std::string& key) override;

private:
    engine::Ref<AlbumYearCell> _firstCell;
};

}  // namespace game
