/*
 * Makes a fresh set of pack-wars test settings current, so that a test can recognise each endpoint
 * by its URL.
 */
#pragma once

#include "common/TestSecrets.h"

#include "src/base/AppConfig.h"

namespace game::testing {

// Settings with every pack-wars base URL on a host of its own, made current.
inline void UsePackWarsTestConfig() {
    AppConfig config;
    config.createbattle = "http://pw.test/create";
    // Bases that take an id end in a slash, as the escaped id is appended directly: cards/ plus
    // b%2F1.
    config.fetchcardsinbattle = "http://pw.test/cards/";
    config.exchangecards = "http://pw.test/exchange/";
    config.fetchPendingbattleinfo = "http://pw.test/pending";
    config.battleSummary = "http://pw.test/summary/";
    config.userbattlesHistory = "http://pw.test/history";
    config.leaderBoardBP = "http://pw.test/leaders";
    config.remoteConfigURLForStoreBrand = "http://brand.test";
    // This base brings its own question mark, while the leaderboard base above has none.
    config.listingpackwarininventory = "http://pw.test/inventory?";
    config.freeBattlePack = "http://pw.test/free";
    config.TOKEN_DATA_PATH = "/token.dat";
    config.LINK_TOKEN_PATH = "/link.dat";
    testing_support::SetTestSecrets(config);
    AppConfig::SetInstance(config);
}

}  // namespace game::testing
