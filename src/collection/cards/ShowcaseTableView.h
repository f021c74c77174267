#pragma once

#include "src/model/Card.h"
#include "src/ui/OwnGrid.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <vector>

namespace game {

enum class ShowcaseType { EUser = 0, EOtherUser = 1 };

// The showcase grid: an own grid over the carousel's cards.
class GridShowcaseTableView : public OwnGrid<Card> {};

// The carousel of the copies a user has put on show, on the own profile (paged from the
// server) or on another user's (one list). Cards near the centre show full size.
class ShowcaseTableView : public engine::Behaviour {
public:
    static constexpr int PAGE_AHEAD = 4;  // the next page is asked for at the fourth cell from the end

    void SetData(const std::vector<Card>& cards);
    void OnAPICall();
    void OnValueChanged();
    void ShowcaseAction(bool added, const Card& card);
    void KeepsafeAction(bool added, const Card& card);

    std::vector<Card> UserCards;
    engine::Ref<GridShowcaseTableView> gridShowcaseTableView;  // set by the template
    engine::Ref<engine::GameObject> noCardsObject;            // set by the template
    ShowcaseType showcaseType = ShowcaseType::EUser;          // set by the template
    engine::Ref<engine::RectTransform> leftMarker, rightMarker;  // set by the template
    engine::Ref<engine::ScrollRect> scrollRect;                  // set by the template
    engine::Ref<engine::RectTransform> content;                  // set by the template
    engine::Vector2 centerValue{1, 1};
    engine::Vector2 sideValue{0.8f, 0.8f};
    int page = 0;
    bool no_more_cards = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reload();
    void OnPage(bool success, std::vector<Card> cards);
    engine::Task MoveOnStart();

    bool _pageInFlight = false;
    engine::Subscription _showcase, _keepsafe, _scrolled;
};

}  // namespace game
