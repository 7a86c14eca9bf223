#pragma once
// The player's chest service: the local operations of ChestControllerOffline and the key their slots are kept under.

#include "metagame/rewards/chests/ChestControllerOffline.h"

namespace Orvane::Services::MetaGame::Chest {

class ChestController : public ChestControllerOffline {
public:
    static constexpr const char* CACHE_KEY = "MY_CHESTS";

    ChestController() = delete;
};

}  // namespace Orvane::Services::MetaGame::Chest
