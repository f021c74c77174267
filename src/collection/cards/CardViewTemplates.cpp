/*
 * Ties the template path of each card view to the function that builds its object tree, so that
 * the resource system can make the view by path. The paths come from the view classes themselves,
 * so a changed TEMPLATE_PATH needs no edit here.
 */
#include "src/collection/cards/CardViewTemplates.h"

#include "src/collection/bigcard/BigCardView.h"
#include "src/collection/cards/CardCell.h"
#include "src/collection/duplicates/ConsolidatedCardsView.h"
#include "src/collection/cards/ShowcaseCard.h"
#include "src/collection/cards/SmallCardCell.h"
#include "src/collection/cards/SmallCardCellView.h"

#include "engine/resources/Resources.h"

namespace game {

void RegisterCardViewTemplates() {
    engine::Resources::RegisterTemplate(BigCardView::TEMPLATE_PATH, BuildAlbumCardPanel);
    engine::Resources::RegisterTemplate(SmallCardCell::TEMPLATE_PATH, BuildSmallCardCell);
    engine::Resources::RegisterTemplate(SmallCardCellView::TEMPLATE_PATH, BuildSmallCardCellView);
    engine::Resources::RegisterTemplate(CardCell::TEMPLATE_PATH, BuildCardCell);
    engine::Resources::RegisterTemplate(ConsolidatedCardsView::TEMPLATE_PATH, BuildConsolidatedView);
    engine::Resources::RegisterTemplate(ShowcaseCard::TEMPLATE_PATH, BuildShowcaseCardCell);
}

}  // namespace game
