#pragma once

namespace game {

// The VIP page of the home's banner strip ("Prefabs/Home/VipItem"), with its timer.
void RegisterVIPBannerItemTemplate();

}  // namespace game
