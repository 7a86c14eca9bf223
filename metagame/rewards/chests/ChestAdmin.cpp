/*
 * Forwards the back office's chest work: reads go through ChestSDK with its admin flag set, writes
 * go through Post to the backend. Creation and removal then reload the shop catalogue, and their
 * promises settle only after that.
 */
#include "metagame/rewards/chests/ChestAdmin.h"

#include "backend/DataLoader.h"
#include "metagame/rewards/chests/ChestSDK.h"
#include "metagame/shop/ShopSDK.h"

namespace Orvane::Services::MetaGame::Chest {

using Backend::DataLoader;

namespace {

// A back-office call of one record: the application's slug, no cache, not pooled, once the SDK has started.
platform::Promise<ChestProductPtr> Post(const std::string& route, const std::string& dataKey,
                                        const Libs::JSON::JSONObjectPtr& parameters, ChestAdmin::FormFilePtr file) {
    // The flags are positional, so their order must follow the signature of GetOne.
    return DataLoader::GetOne<ChestProduct>(route, dataKey, parameters, {}, true, {}, true, false, false, true,
                                            std::move(file));
}

platform::Promise<void> ReloadCatalogue() {
    // The catalogue itself is dropped; callers only need to know when the reload has ended.
    return Shop::ShopSDK::SyncCatalogue(true).Then([](const Shop::ShopCataloguePtr&) {});
}

}  // namespace

platform::Promise<std::vector<ChestProductPtr>> ChestAdmin::GetChests() {
    return ChestSDK::GetChests(true);
}

platform::Promise<ChestProductPtr> ChestAdmin::GetChest(const std::string& productId) {
    return ChestSDK::GetChest(productId, true);
}

platform::Promise<void> ChestAdmin::RemoveChest(const ChestProductPtr& chest) {
    if (!chest) return platform::Promise<void>::Rejected(platform::MakeError("No chest to remove"));
    auto parameters = Libs::JSON::JSONObject::Make();
    parameters->Add("product_id", chest->ProductId);
    // A rejected request skips the reload and reaches the caller as it is.
    return Post(REMOVE_ROUTE, "chests", parameters, nullptr).Then([](const ChestProductPtr&) {
        return ReloadCatalogue();
    });
}

platform::Promise<ChestProductPtr> ChestAdmin::UpdateChest(const JSONObjectPtr& chest, FormFilePtr file) {
    // Resolves with the returned record; no catalogue reload follows here.
    return Post(UPDATE_ROUTE, "product", chest, std::move(file));
}

platform::Promise<ChestProductPtr> ChestAdmin::CreateChest(const JSONObjectPtr& chest, FormFilePtr file) {
    return Post(CREATE_ROUTE, "chest", chest, std::move(file)).Then([](const ChestProductPtr& created) {
        // The new chest is captured so that it, not the empty result of the reload, is what the
        // caller gets. If the reload is rejected, so is the whole call, although the chest has
        // been created by then.
        return ReloadCatalogue().Then([created] { return created; });
    });
}

}  // namespace Orvane::Services::MetaGame::Chest
