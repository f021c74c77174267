#include "engine/services/SocialSignIn.h"

#include "engine/services/SocialSignInStandIn.h"

#include <utility>

namespace engine {

namespace {
std::unique_ptr<SocialSignIn>& Holder() {
    static std::unique_ptr<SocialSignIn> service = std::make_unique<SocialSignInStandIn>();
    return service;
}
}  // namespace

SocialSignIn& SocialSignIn::Current() { return *Holder(); }

void SocialSignIn::SetCurrent(std::unique_ptr<SocialSignIn> service) {
    Holder() = service ? std::move(service) : std::make_unique<SocialSignInStandIn>();
}

}  // namespace engine
