#pragma once
// What the device knows about the player's first run: whether this process is the one that recorded the first app
// version played. The analytics centre and the test groups read it to tell a new player from a returning one.

#include <string>

namespace Orvane::Services::Backend {

class UserDataInfos {
public:
    // The data-cache key of the first app version played; kept with no expiry.
    static constexpr const char* FIRST_VERSION_PLAYED = "FIRST_VERSION_PLAYED_BY_USER";

    // Made on first use in a run: when the cache holds no first version yet, records the device's app version with no
    // expiry and marks this session as the first.
    static UserDataInfos& Instance();

    bool IsFirstSession = false;

private:
    UserDataInfos();
};

}  // namespace Orvane::Services::Backend
