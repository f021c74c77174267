/*
 * Holds the records that replies about collections, their groups and their cards are parsed into.
 * Each record is paired with a JSON_RECORD line naming the members that are mapped, and a response
 * type wraps the payload with status and message, mostly through an inherited envelope. Lists are
 * held by value, so a parsed reply owns its whole content. Apart from one ratio these are plain
 * data, with no links kept between collections and groups beyond the id texts.
 */
#pragma once

#include "src/model/BaseResponse.h"
#include "src/model/Card.h"
#include "src/model/NewCollection.h"
#include "src/base/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A collection as listed per album for the filter panel.
struct Collection {
    // Not read; 0 for a collection without cards.
    float Percent() const {
        // A fraction, not a number out of 100: 5 of 20 gives 0.25. The cast comes before the
        // division because 5 / 20 in integers would be 0. The result is not capped, so a count
        // above the total gives more than 1.
        return collection_total_count > 0 ? static_cast<float>(collection_count) / collection_total_count : 0.0f;
    }

    std::string album_id;
    std::string album_name;
    std::string collection_id;
    std::string collection_name;
    // By the mapping's rules a whole number may also arrive as digits in a text, so "7" is read as
    // 7.
    int order_of_listing = 0;
    std::string abs_collection_image_url;
    std::string created_date_time;
    int collection_count = 0;
    int collection_total_count = 0;
};

// Member names double as JSON keys, so renaming a member changes the key that is read, and a new
// member has to be added here to be filled.
JSON_RECORD(Collection, album_id, album_name, collection_id, collection_name, order_of_listing,
            abs_collection_image_url, created_date_time, collection_count, collection_total_count)

struct CollectionResponse : BaseResponse {
    std::vector<Collection> data;
};

// The inherited timestamp is not listed, so it keeps its default even when the reply carries one.
JSON_RECORD(CollectionResponse, status, message, data)

// A sub-collection as listed per collection.
struct CollectionGroup {
    std::string _id;
    std::string group_name;
    int group_cards_count = 0;
    std::string collection_id;
    std::string reward_type;
    // Kept as text, though the mapping also takes a whole number here: 500 is stored as "500".
    std::string reward_value;
    std::string status;
    std::string abs_group_image_url;
    std::string created_date_time;
    int user_group_count = 0;
    int user_group_total_count = 0;
};

JSON_RECORD(CollectionGroup, _id, group_name, group_cards_count, collection_id, reward_type, reward_value, status,
            abs_group_image_url, created_date_time, user_group_count, user_group_total_count)

// Parsed with the sub-collection lists, never read.
struct SubCollection {
    std::string _id;
    std::string parent_collection_id;
    std::string album_id;
    std::string album_name;
    std::string collection_id;
    std::string template_id;
    std::string team_id;
    std::string collection_name;
    std::string collection_abbrevation;
    int collection_type = 0;
    int no_of_cards = 0;
    int order_of_listing = 0;
    int insert_type = 0;
    std::string collection_image_url;
    std::string created_date_time;
    std::string expired_date_time;
    int stage = 0;
    int created_by = 0;
    std::string modified_date_time;
    std::string source_asset_bucket;
};

JSON_RECORD(SubCollection, _id, parent_collection_id, album_id, album_name, collection_id, template_id, team_id,
            collection_name, collection_abbrevation, collection_type, no_of_cards, order_of_listing, insert_type,
            collection_image_url, created_date_time, expired_date_time, stage, created_by, modified_date_time,
            source_asset_bucket)

struct SubSubCollectionData {
    // The two lists are independent: a missing or null key leaves its list empty and does not fail
    // the reply.
    std::vector<SubCollection> collections;
    std::vector<CollectionGroup> groups;
};

JSON_RECORD(SubSubCollectionData, collections, groups)

struct SubSubCollectionResponse : BaseResponse {
    SubSubCollectionData data;
};

JSON_RECORD(SubSubCollectionResponse, status, message, data)

// Declared with the sub-collection lists; no operation reads it.
struct SubCollectionData {
    // Same two keys as SubSubCollectionData but a separate type, so a change to one does not reach
    // the other.
    std::vector<SubCollection> collections;
    std::vector<CollectionGroup> groups;
};

JSON_RECORD(SubCollectionData, collections, groups)

struct SubCollectionResponse : BaseResponse {
    SubCollectionData data;
};

JSON_RECORD(SubCollectionResponse, status, message, data)

// Filter replies declared with the card lists; no operation reads them. Neither carries the
// text time stamp of BaseResponse: theirs is a number.
struct FilterCardResponse {
    int status = 0;
    std::string message;
    std::vector<Card> data;
    // Has to fit an int, which with the usual 32 bits ends at 2147483647.
    int timestamp = 0;
};

JSON_RECORD(FilterCardResponse, status, message, data, timestamp)

struct FilterCollectionGroupResponse {
    int status = 0;
    std::string message;
    int timestamp = 0;
    std::vector<CollectionGroup> data;
};

JSON_RECORD(FilterCollectionGroupResponse, status, message, timestamp, data)

// The catalogue cards of a group; only userNeedCards is read.
struct CollectionCardData {
    std::vector<MetaCards> userNeedCards;
    std::vector<MetaCards> userOwnedCards;
};

JSON_RECORD(CollectionCardData, userNeedCards, userOwnedCards)

struct CollectionCardResponse : CollectionReplyEnvelope {
    CollectionCardData data;
};

// Unlike the lists above built on BaseResponse, this maps both timestamp and ts from its envelope.
JSON_RECORD(CollectionCardResponse, status, message, timestamp, ts, data)

}  // namespace game
