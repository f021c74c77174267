#pragma once

namespace game {

// The coins the server holds, shown after a purchase sent again under its purchase id: the first
// try may have been charged while its reply was lost, so the local arithmetic cannot tell. The
// user record is read again and the top bar and the score listeners shown its coins.
void ShowServerCoins();

}  // namespace game
