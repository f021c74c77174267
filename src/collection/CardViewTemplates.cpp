/*
 * Ties each card view's TEMPLATE_PATH to the function that builds it, so that engine::Resources
 * can make the view from its path alone.
 */
#include "src/collection/CardViewTemplates.h"

#include "src/collection/BigCardView.h"
#include "src/collection/CardCell.h"
#include "src/collection/ConsolidatedCardsView.h"
#include "src/collection/ShowcaseCard.h"
#include "src/collection/SmallCardCell.h"
#include "src/collection/SmallCardCellView.h"

#include "engine/resources/Resources.h"

namespace game {

void RegisterCardViewTemplates() {
    // The key is the view class's own constant, the one code that instantiates the view also uses,
    // so the two cannot drift apart.
    engine::Resources::RegisterTemplate(BigCardView::TEMPLATE_PATH, BuildAlbumCardPanel);
    engine::Resources::RegisterTemplate(SmallCardCell::TEMPLATE_PATH, BuildSmallCardCell);
    engine::Resources::RegisterTemplate(SmallCardCellView::TEMPLATE_PATH, BuildSmallCardCellView);
    engine::Resources::RegisterTemplate(CardCell::TEMPLATE_PATH, BuildCardCell);
    engine::Resources::RegisterTemplate(ConsolidatedCardsView::TEMPLATE_PATH, BuildConsolidatedView);
    engine::Resources::RegisterTemplate(ShowcaseCard::TEMPLATE_PATH, BuildShowcaseCardCell);
}

}  // namespace game
