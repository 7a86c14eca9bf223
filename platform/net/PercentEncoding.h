#pragma once

#include <string>
#include <string_view>

namespace platform {

// How a blank is written: %20 in a URL's query, '+' in a form body.
enum class EncodedBlank { Percent, Plus };

// RFC 3986 unreserved characters (A-Z a-z 0-9 - . _ ~) as they are, every other byte %XX in upper-case hex; so no
// "&", "=", "+" or "#" inside a value can start another field.
void AppendPercentEncoded(std::string& out, std::string_view text, EncodedBlank blank = EncodedBlank::Percent);
std::string PercentEncoded(std::string_view text, EncodedBlank blank = EncodedBlank::Percent);

}  // namespace platform
