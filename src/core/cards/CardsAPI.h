#pragma once

#include "src/net/EndpointGroup.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct Card;
struct CardBackDetail;
struct CollectionCounter;
struct GroupCounter;
struct Reward;
struct ShowCaseKeepSafeData;
struct Unlockbody;

// The user-card operations more than one feature calls: the showcase and vault lists and counts,
// a card's back, and the collection counters with the group completion and unlock they lead to.
class CardsAPI : public EndpointGroup {
public:
    using EndpointGroup::EndpointGroup;
    using CardListCallback = std::function<void(bool, std::vector<Card>, bool isTimeout)>;
    using KeywordCardListCallback = std::function<void(bool, std::string keyword, std::vector<Card>, bool isTimeout)>;

    // -- core/cards/CardsEndpoints.cpp
    void GetAllShowcaseCards(int page, const std::string& keyword, CardListCallback callback);
    void GetAllKeepsafeCards(int page, const std::string& keyword, CardListCallback callback);
    void GetCardBackDetail(const std::string& card_meta_id,
                           std::function<void(bool, std::optional<CardBackDetail>)> callback);
    void GetUserShowcaseKeepsafeCount(std::function<void(bool, std::optional<ShowCaseKeepSafeData>)> callback);

    // -- core/cards/CollectionProgressEndpoints.cpp
    void GetCollectionAndSubCollectionCounter(
        std::function<void(bool, std::vector<CollectionCounter>, std::vector<GroupCounter>)> callback);
    void ComplettionOfSubColelction(bool isAsync, const std::string& body,
                                    std::function<void(bool, std::optional<Reward>)> callback);
    void UpdateSubCollectionLockStatus(bool isAsync, const Unlockbody& body, APIHandler::BoolCallback callback);
};

}  // namespace game
