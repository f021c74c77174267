#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

// Header lines or query fields, in the order they were sent.
using FieldList = std::vector<std::pair<std::string, std::string>>;

// One request as the devserver received it.
struct DevRequest {
    std::string method;
    std::string path;   // as sent: still percent-encoded, without the query
    std::string query;  // as sent, the text after "?" (empty when there is none)
    FieldList headers;  // as sent, in order, names in their original case
    std::string body;
    // Filled for handlers: the values of the pattern's {name} segments, percent-decoded.
    std::map<std::string, std::string> params;

    // The first header of that name, compared without regard to case.
    std::optional<std::string> Header(const std::string& name) const;
    // The first query field of that name, percent-decoded ("+" reads as a blank).
    std::optional<std::string> QueryValue(const std::string& name) const;
};

// "http://" and the host the request was sent to: this server's address as the client knows it.
std::string Address(const DevRequest& request);
// The query field key as a whole number within 1..max; fallback when it is missing or no number.
int QuerySide(const DevRequest& request, const char* key, int fallback, int max);
// The query field key read as a whole number from its start (fallback is read when the field is
// missing); empty when the text opens with no number or the number does not fit an int.
std::optional<int> QueryLeadingInt(const DevRequest& request, const char* key, const std::string& fallback);

}  // namespace devserver
