/*
 * Registers the features' endpoints by calling their install functions in a fixed order. The order
 * matters because, of two matching patterns with equally many {name} segments, DevServer picks the
 * one registered first. A feature that replaces another's route therefore has to be installed
 * ahead of it. Handlers registered here are also tried before the data folder, so they hide a
 * route file for the same request.
 */
#include "devserver/Endpoints.h"

#include "devserver/accounts/AccountEndpoints.h"
#include "devserver/accounts/SamplePlayers.h"
#include "devserver/cardhunter/CardHunterEndpoints.h"
#include "devserver/collection/AlbumRewardEndpoints.h"
#include "devserver/collection/CardListEndpoints.h"
#include "devserver/collection/CollectionEndpoints.h"
#include "devserver/contest/ContestEndpoints.h"
#include "devserver/DevServer.h"
#include "devserver/home/HomeEndpoints.h"
#include "devserver/home/NewsFeedEndpoints.h"
#include "devserver/home/QuestEndpoints.h"
#include "devserver/home/SpinWheelEndpoints.h"
#include "devserver/home/SupportPageEndpoints.h"
#include "devserver/market/MarketEndpoints.h"
#include "devserver/market/TradeMatchEndpoints.h"
#include "devserver/minigames/KickTacToeEndpoints.h"
#include "devserver/minigames/MysteryBoxEndpoints.h"
#include "devserver/packwars/PackWarsEndpoints.h"
#include "devserver/pictures/CardPictures.h"
#include "devserver/pictures/Pictures.h"
#include "devserver/rewards/RewardEndpoints.h"
#include "devserver/social/ChatEndpoints.h"
#include "devserver/social/SocialEndpoints.h"
#include "devserver/social/SocialProfileEndpoints.h"
#include "devserver/store/AdvertEndpoints.h"
#include "devserver/store/DealEndpoints.h"
#include "devserver/store/DynamicPackEndpoints.h"
#include "devserver/store/StoreCatalogue.h"
#include "devserver/store/VIPPurchaseEndpoints.h"

namespace devserver {

// Each feature adds one call here to the Install function of its own endpoints.
void InstallEndpoints(DevServer& server) {
    // The place of a new call matters only if its patterns overlap others of the same method.
    // "/a/{id}" and "/a/{name}" match the same paths, so the later one is never reached, while
    // "/a/list" has no parameters and wins from either side.
    InstallAccountEndpoints(server);
    InstallSamplePlayers(server);
    InstallPictureEndpoints(server);
    InstallAlbumRewardEndpoints(server);  // before the collection endpoints: its counters win
    InstallCardListEndpoints(server);  // before the collection endpoints: its paged lists win
    InstallSocialProfileEndpoints(server);  // before the collection and chat endpoints: its routes win
    // Handle accepts a duplicate pattern without complaint, so a wrong order around this call
    // raises no error and shows only as another feature's reply.
    InstallCollectionEndpoints(server);
    InstallCardPictureEndpoints(server);
    InstallChatEndpoints(server);
    InstallHomeEndpoints(server);
    InstallRewardEndpoints(server);  // before the store's: its owned-pack list wins
    InstallStoreEndpoints(server);
    InstallVIPPurchaseEndpoints(server);
    InstallDynamicPackEndpoints(server);
    InstallSocialEndpoints(server);
    InstallSpinWheelEndpoints(server);
    InstallQuestEndpoints(server);
    InstallPackWarsEndpoints(server);
    InstallNewsFeedEndpoints(server);
    InstallSupportPageEndpoints(server);
    InstallAdvertEndpoints(server);
    InstallDealEndpoints(server);
    InstallContestEndpoints(server);
    InstallMysteryBoxEndpoints(server);
    InstallKickTacToeEndpoints(server);
    InstallCardHunterEndpoints(server);
    InstallMarketEndpoints(server);
    InstallTradeMatchEndpoints(server);
}

}  // namespace devserver
