#pragma once

#include <string>
#include <string_view>

namespace platform {

// ASCII case folding, whatever the process locale: bytes outside A-Z (and so every byte of a multi-byte UTF-8
// character) are kept as they are. For protocol words, hex digests, header and channel names.
std::string AsciiLower(std::string_view text);
bool AsciiEqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace platform
