/*
 * Maps topic labels to ticket ids from one table and checks an e-mail's form against a pattern.
 */
#include "src/home/settings/SupportRules.h"

#include "engine/formats/Regex.h"

#include <utility>

namespace game {

namespace {

// The ids have gaps (2 is followed by 10), so they cannot be worked out from a position; the rows
// can be reordered without changing what is sent.
constexpr std::pair<const char*, int> TOPIC_IDS[] = {
    {"General Inquiry", 1},    {"Feedback", 2},           {"ReportAProblem", 10}, {"Account Related", 11},
    {"Purchase Related", 13},  {"Technical Concern", 14}, {"Collection/Cards", 15}, {"Rewards", 16},
    {"Coins", 18},             {"Packs", 19},             {"User Profile", 20},   {"Offer Wall Rewards", 21},
    {"Others", 22},
};

// The hyphen after \w is a literal, as the pattern's own engine reads it; escaped here.
constexpr char EMAIL_PATTERN[] =
    R"(^([\w\-\.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w\-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)";

}  // namespace

std::vector<std::string> SupportRules::Topics() {
    std::vector<std::string> labels;
    for (const auto& [label, id] : TOPIC_IDS) labels.emplace_back(label);
    return labels;
}

int SupportRules::GetContactusType(const std::string& topic) {
    for (const auto& [label, id] : TOPIC_IDS)
        if (topic == label) return id;
    return 1;
}

bool SupportRules::IsValidEmail(const std::string& email) {
    // Built on the first call and reused, so the pattern is not parsed for each submit.
    static const engine::Regex pattern(EMAIL_PATTERN);
    return pattern.IsMatch(email);
}

}  // namespace game
