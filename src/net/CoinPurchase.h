#pragma once

#include <string>

namespace game {

// One purchase with coins under a purchase id the client draws and the server keeps: sent again
// after its reply was lost, the same body (the same id) is answered with the first purchase's
// result and charges nothing, or, when the first never reached the server, buys once.
class CoinPurchase {
public:
    static constexpr const char* PURCHASE_ID_KEY = "purchase_id";

    // A new purchase of body (a JSON object, its fields in "attributes" when it has them): the
    // purchase id goes last, after every field the body names. Returns the body to send.
    const std::string& Begin(const std::string& body);
    // A new purchase whose endpoint writes its own body: only the id is drawn. Returns the id.
    const std::string& BeginId();
    // The body of the purchase under way, to be sent again after a lost reply.
    const std::string& Repeat();
    const std::string& Body() const { return _body; }
    const std::string& PurchaseId() const { return _purchaseId; }
    // Sent again at least once: the server's record, not the local arithmetic, tells the coins.
    bool IsRepeat() const { return _isRepeat; }

    // body with "purchase_id" appended to its "attributes" object, or to the body itself when it
    // has none; a body that is no JSON object is returned unchanged.
    static std::string WithPurchaseId(const std::string& body, const std::string& purchaseId);

private:
    std::string _body;
    std::string _purchaseId;
    bool _isRepeat = false;
};

}  // namespace game
