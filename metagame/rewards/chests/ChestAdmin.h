#pragma once
// Back-office editing of the chest products: reads over the back office's catalogue, and the remove, update and
// create routes, each a back-office request (the member's session is required) followed, where the catalogue
// changes, by a reload of the back office's catalogue. Nothing in the game calls it.

#include <memory>
#include <string>
#include <vector>

#include "backend/FormFile.h"
#include "metagame/rewards/chests/ChestProduct.h"
#include "platform/async/Promise.h"
#include "platform/json/JSON.h"

namespace Orvane::Services::MetaGame::Chest {

class ChestAdmin {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using FormFilePtr = std::shared_ptr<const Backend::FormFile>;

    static constexpr const char* REMOVE_ROUTE = "/admin/chest/remove";
    static constexpr const char* UPDATE_ROUTE = "/admin/chest/update";
    static constexpr const char* CREATE_ROUTE = "/admin/chest/create";

    ChestAdmin() = delete;

    static platform::Promise<std::vector<ChestProductPtr>> GetChests();
    static platform::Promise<ChestProductPtr> GetChest(const std::string& productId);
    static platform::Promise<void> RemoveChest(const ChestProductPtr& chest);
    static platform::Promise<ChestProductPtr> UpdateChest(const JSONObjectPtr& chest, FormFilePtr file = nullptr);
    static platform::Promise<ChestProductPtr> CreateChest(const JSONObjectPtr& chest, FormFilePtr file = nullptr);
};

}  // namespace Orvane::Services::MetaGame::Chest
