#pragma once

#include "devserver/http/DevRequest.h"

#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// Decodes %XX escapes; a malformed escape stays as written. With plusIsBlank, "+" reads as " ".
std::string PercentDecode(std::string_view text, bool plusIsBlank);

// The percent-decoded segments of a path as sent; empty segments ("//", a trailing "/") are dropped.
std::vector<std::string> SplitPath(std::string_view rawPath);
// The same segments left as sent, without decoding.
std::vector<std::string> SplitRawPath(std::string_view rawPath);

// The fields of a query as sent, in order, names and values percent-decoded.
FieldList ParseQuery(std::string_view rawQuery);

// True when a decoded segment may name a file below the data folder: not ".", "..", and without
// "/", "\" or NUL.
bool IsSafeFileSegment(std::string_view segment);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// text with its ASCII letters in lower case.
std::string Lower(std::string text);

// text with every byte but letters, digits and those in kept written as %XX.
std::string PercentEncode(std::string_view text, std::string_view kept = "");

}  // namespace devserver
