#pragma once
// The failure of a cryptographic operation: a key or IV of the wrong size, a cipher text that is damaged or was made
// under another key, a random generator that could not deliver.

#include <stdexcept>

namespace platform {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
