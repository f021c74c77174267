#pragma once

namespace game::compose {

enum class CentreIcon { Logo, LeftArrow, RightArrow, CheckMark };
enum class CentreGlow { Hidden, Blue, Green };

struct CentreFace {
    CentreIcon icon = CentreIcon::Logo;
    CentreGlow glow = CentreGlow::Hidden;
    bool operator==(const CentreFace&) const = default;
};

// The trade composer: given = cards chosen to give, givenPending / wantedPending = picked and
// not yet placed.
CentreFace TradeComposerFace(bool giveSideActive, bool offer, int given, int givenPending, int wantedPending);

// The auction composer by its status: 0 no card, 1 card placed, 2 base value, 3 sell value.
CentreFace AuctionComposerFace(int status);

// The trade-match composer: wantScreen for its cards-I-want screens, selected = picked cards.
CentreFace TradeMatchFace(bool wantScreen, int selected);

}  // namespace game::compose
