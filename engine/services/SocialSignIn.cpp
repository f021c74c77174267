/*
 * Gives the process one current sign-in service through CurrentInstance, with SocialSignInStandIn
 * as the default; SetCurrent takes ownership of its argument.
 */
#include "engine/services/SocialSignIn.h"

#include "engine/core/CurrentInstance.h"
#include "engine/services/SocialSignInStandIn.h"

#include <utility>

namespace engine {

using CurrentSocialSignIn = CurrentInstance<SocialSignIn, SocialSignInStandIn>;

SocialSignIn& SocialSignIn::Current() { return CurrentSocialSignIn::Get(); }

void SocialSignIn::SetCurrent(std::unique_ptr<SocialSignIn> service) { CurrentSocialSignIn::Set(std::move(service)); }

}  // namespace engine
