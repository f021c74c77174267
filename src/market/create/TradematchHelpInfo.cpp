/*
 * Fills and shows the help panel for one kind of trade. SetData uses the id as an index into a
 * fixed table of texts, writes title, message and steps to the labels, reports the view to
 * analytics and then activates the panel. OnClickOk only hides it, so the same panel object serves
 * every later call.
 */
#include "src/market/create/TradematchHelpInfo.h"

#include "src/core/analytics/AnalyticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <array>

namespace game {

namespace {

// One row of the help table. The strings are literals with static lifetime, so the plain pointers
// stay valid for the whole run.
struct HelpPage {
    // Sent to analytics as the Module value and not shown on the panel, so changing it changes the
    // reported data and not the text.
    const char* module;
    const char* title;
    const char* message;
    // The limits in these texts are typed in by hand. They don't follow SlotsOf (9 cards) or
    // MAX_MATCH_USERS (5 users), so a change to those rules needs a change here too.
    const char* steps;
};

// In id order: direct trade, trade match, open trade.
const std::array<HelpPage, 3> PAGES = {{
    {"DirectTrade", "TRADE WITH FRIENDS",
     "<i>A FRIEND IS A ZARVO FELLOW USER WHO FOLLOWS YOU AND IS FOLLOWED BACK BY YOU.</i>\nGET TO KNOW THE ZARVO "
     "COMMUNITY & TRADE WITH YOUR FRIENDS TO COMPLETE TOUGH SETS QUICKLY!",
     "\xe2\x96\xa0 PICK A FRIEND TO TRADE WITH\n\n\xe2\x96\xa0 SELECT A MAX OF <color=#FFDB2BFF>9</color> OFFERED AND "
     "<color=#FFDB2BFF>9</color> PREFERRED CARDS FOR THE TRADE\n\n\xe2\x96\xa0 ADD A PERSONAL MESSAGE IF YOU LIKE AND "
     "SEND THE OFFER\n\n\xe2\x96\xa0 YOUR FRIEND CAN PLACE A BID, WHICH YOU CAN CHOOSE TO ACCEPT OR REJECT\n\n\xe2\x96\xa0 "
     "BIDS FROM YOUR FRIEND CAN CONTINUE FOR A <color=#FFDB2BFF>24</color> HOURS WINDOW, IF ANY GETS REJECTED\n\n"
     "\xe2\x96\xa0 UPON A BID ACCEPT, THE CARDS ARE EXCHANGED. TRADE IS CLOSED\n\n\xe2\x96\xa0 USE TRADE STATUS FILTER "
     "UNDER MY TRADES TO VIEW NEW CARDS OF THE COMPLETED TRADE"},
    {"TradeMatch", "MATCH & TRADE",
     "<i>CHASING YOUR WISHLISTED CARDS AND COMPLETING SETS HAS BECOME A WHOLE LOT EASIER NOW.</i>\nUSING TRADE MATCH, "
     "YOU GET AUTO MATCHED WITH USERS WHO HOLD THE CARDS YOU NEED TO REQUEST A TRADE!",
     "\xe2\x96\xa0 CHOOSE YOUR PREFERRED CARD USING FILTERS\n\n\xe2\x96\xa0 NEXT, SELECT A MAX OF "
     "<color=#FFDB2BFF>9</color> OFFERED CARDS\n\n\xe2\x96\xa0 PICK UPTO <color=#FFDB2BFF>5</color> OF THE MATCHED "
     "USERS TO SEND THE TRADE REQUEST\n\n\xe2\x96\xa0 EACH TRADE WILL BE ACTIVE FOR A DURATION OF "
     "<color=#FFDB2BFF>24</color> HOURS & CAN BE VIEWED UNDER MY TRADES\n\n\xe2\x96\xa0 ANY ACTIVE TRADE OFFER CAN BE "
     "REVISED OR COUNTERED TO ADD OR EDIT CARDS\n\n\xe2\x96\xa0 UPTO A MAX OF <color=#FFDB2BFF>9</color> OFFERED AND "
     "<color=#FFDB2BFF>9</color> PREFERRED CARDS ARE ALLOWED IN A TRADE\n\n\xe2\x96\xa0 MAKE USE OF THE ONE ON ONE CHAT "
     "FEATURE TO SEAL THE DEAL FASTER\n\n\xe2\x96\xa0 ONCE ANY OF THE BIDS IS ACCEPTED, THE CARDS ARE EXCHANGED. TRADE "
     "IS CLOSED\n\n\xe2\x96\xa0 USE TRADE STATUS FILTER UNDER MY TRADES TO VIEW NEW CARDS OF THE COMPLETED TRADE\n\n"
     "\xe2\x96\xa0 INCASE OF NO MATCH, YOU WILL BE REDIRECTED TO OPEN TRADES"},
    {"OpenTrade", "TRADE WITHIN THE ZARVO COMMUNITY",
     "<i>PUT UP THE CARDS YOU NEED IN THE TRADE POOL & LET THE COMMUNITY BID FOR THEM.</i>\nSTRIKE A DEAL AND GROW YOUR "
     "COLLECTIONS FASTER!",
     "\xe2\x96\xa0 SELECT A MAX OF <color=#FFDB2BFF>9</color> OFFERED AND <color=#FFDB2BFF>9</color> PREFERRED CARDS "
     "FOR THE TRADE\n\n\xe2\x96\xa0 ONCE CREATED, THE OPEN TRADES WILL BE POSTED UNDER THE TRADE TAB\n\n\xe2\x96\xa0 "
     "BIDDERS CAN VIEW THE TRADE UNDER MY TRADES\n\n\xe2\x96\xa0 THE TRADE CREATOR CAN CHOOSE TO ACCEPT OR REJECT ANY "
     "BID\n\n\xe2\x96\xa0 BIDS FROM USERS CAN CONTINUE FOR A <color=#FFDB2BFF>24</color> HOURS WINDOW, AS LONG AS THE "
     "TRADE IS ACTIVE\n\n\xe2\x96\xa0 ONCE ANY OF THE BIDS IS ACCEPTED, THE CARDS ARE EXCHANGED. TRADE IS CLOSED\n\n"
     "\xe2\x96\xa0 USE TRADE STATUS FILTER UNDER MY TRADES TO VIEW NEW CARDS OF THE COMPLETED TRADE"},
}};

}  // namespace

// An unknown id keeps the last texts and reports no module.
void TradematchHelpInfo::SetData(int id) {
    // Starts as an empty object and not as null, so an event without a module still carries a JSON
    // object.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // The sign is tested before the cast; -1 turned into size_t would be a huge index. With three
    // pages the valid ids are 0 to 2, and a new page must go at the end to leave the existing ids
    // as they are.
    if (id >= 0 && id < static_cast<int>(PAGES.size())) {
        const HelpPage& page = PAGES[static_cast<std::size_t>(id)];
        // Each label is optional: a missing one is skipped and the others are still filled.
        if (mTitle) mTitle->SetText(page.title);
        if (mMessage) mMessage->SetText(page.message);
        if (mSteps) mSteps->SetText(page.steps);
        parameters["Module"] = page.module;
    }
    AnalyticsManager::FireAnalyticsEvent("ViewInfo", parameters);
    // Comes after the texts are set, so the panel doesn't appear with those of the previous id.
    gameObject().SetActive(true);
}

void TradematchHelpInfo::OnClickOk() { gameObject().SetActive(false); }

}  // namespace game
