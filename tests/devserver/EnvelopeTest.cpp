/*
 * Pins down the JSON text that Envelope builds, through its conversion to DevReply. Fixed replies
 * are compared as whole strings, so field order and value types count; replies carrying the
 * current time are checked by type, digit count and prefix.
 */
#include "devserver/http/Envelope.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <string>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

std::string Sent(const DevReply& reply) {
    EXPECT_EQ(reply.status, 200);
    return reply.body;
}

// The app reads these replies as the servers send them: the fields in the order added, a null
// data left out only where asked.
TEST(EnvelopeTest, FieldsFollowStatusAndMessageInTheOrderAdded) {
    // Stamp keeps the type it is given, so "1700000000" stays quoted and 7 does not. Data(nullptr)
    // writes a null where DataIfAny(nullptr) adds no field. Fields handed to the constructor come
    // before status.
    const std::pair<DevReply, const char*> cases[] = {
        {Envelope(), R"({"status":200,"message":"OK"})"},
        {Envelope("Paid").Stamp("1700000000").Data({{"n", 1}}),
         R"({"status":200,"message":"Paid","timestamp":"1700000000","data":{"n":1}})"},
        {Envelope().Data("claimed").Stamp(7).Ts(8), R"({"status":200,"message":"OK","data":"claimed","timestamp":7,"ts":8})"},
        {Envelope().Stamp(1).With("count", 0).Data(ordered_json::array()),
         R"({"status":200,"message":"OK","timestamp":1,"count":0,"data":[]})"},
        {Envelope("Gone").DataIfAny(nullptr).Stamp(2), R"({"status":200,"message":"Gone","timestamp":2})"},
        {Envelope().Data(nullptr), R"({"status":200,"message":"OK","data":null})"},
        {Envelope({{"timestamp", 3}, {"ts", 3000}}, "OK").Data(1),
         R"({"timestamp":3,"ts":3000,"status":200,"message":"OK","data":1})"},
    };
    for (const auto& [reply, expected] : cases) EXPECT_EQ(Sent(reply), expected);
}

TEST(EnvelopeTest, StampsAreTheTimeInTheirUnitAndType) {
    const auto body = [](const DevReply& reply) { return ordered_json::parse(reply.body); };
    const ordered_json seconds = body(Envelope().Seconds());
    const ordered_json text = body(Envelope().SecondsText());
    const ordered_json milliseconds = body(Envelope().Milliseconds());
    ASSERT_TRUE(seconds["timestamp"].is_number_integer());
    ASSERT_TRUE(text["timestamp"].is_string());
    ASSERT_TRUE(milliseconds["timestamp"].is_number_integer());
    // Ten digits mean seconds and thirteen mean milliseconds for present-day times, so a mixed-up
    // unit fails without comparing clocks.
    EXPECT_TRUE(std::regex_match(std::to_string(seconds["timestamp"].get<std::int64_t>()), std::regex("[0-9]{10}")));
    EXPECT_TRUE(std::regex_match(text["timestamp"].get<std::string>(), std::regex("[0-9]{10}")));
    EXPECT_TRUE(std::regex_match(std::to_string(milliseconds["timestamp"].get<std::int64_t>()), std::regex("[0-9]{13}")));
    // rfind with position 0 matches only at the start, making this a prefix test that leaves the
    // changing time out. StampedOk and StampedData differ in layout: data comes before the
    // timestamp.
    EXPECT_EQ(Sent(StampedOk()).rfind(R"({"status":200,"message":"OK","timestamp":)", 0), 0u);
    EXPECT_EQ(Sent(StampedData(5)).rfind(R"({"status":200,"message":"OK","data":5,"timestamp":)", 0), 0u);
}

}  // namespace
}  // namespace devserver::testing
