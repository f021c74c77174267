/*
 * Chooses the icon and glow at the centre of each composer from plain counts and states. The
 * functions keep no state, so equal input gives an equal face.
 */
#include "src/market/compose/CentralIconRules.h"

namespace game::compose {

CentreFace TradeComposerFace(bool giveSideActive, bool offer, int given, int givenPending, int wantedPending) {
    if (giveSideActive) {
        // Cards still pending hold the arrow back: given 2 with givenPending 1 stays on the logo.
        if (given == 0 || givenPending > 0) return {CentreIcon::Logo, CentreGlow::Hidden};
        return offer ? CentreFace{CentreIcon::CheckMark, CentreGlow::Green} : CentreFace{CentreIcon::RightArrow, CentreGlow::Blue};
    }
    // Tested before the wanted side, so with nothing given the arrow points back even if wanted
    // cards are placed.
    if (given == 0) return {CentreIcon::LeftArrow, CentreGlow::Blue};
    if (wantedPending == 0) return {CentreIcon::CheckMark, CentreGlow::Green};
    return {CentreIcon::Logo, CentreGlow::Hidden};
}

CentreFace AuctionComposerFace(int status) {
    if (status == 2) return {CentreIcon::RightArrow, CentreGlow::Hidden};
    if (status == 3) return {CentreIcon::CheckMark, CentreGlow::Green};
    return {CentreIcon::Logo, CentreGlow::Hidden};
}

CentreFace TradeMatchFace(bool wantScreen, int selected) {
    if (selected <= 0) return {CentreIcon::Logo, CentreGlow::Hidden};
    return wantScreen ? CentreFace{CentreIcon::RightArrow, CentreGlow::Hidden} : CentreFace{CentreIcon::CheckMark, CentreGlow::Green};
}

}  // namespace game::compose
