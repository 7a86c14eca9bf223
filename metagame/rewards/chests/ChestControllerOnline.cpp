/*
 * Sends chest operations to the data loader's routes and receives user chests or opened chests.
 * Each method that takes a chest rejects a null one before any request, then goes through List or
 * One, which keep the loader's common arguments in one place. Buy alone touches the wallet: it
 * takes the money, sends the request, and returns the money if that request is rejected.
 */
#include "metagame/rewards/chests/ChestControllerOnline.h"

#include <limits>

#include "backend/DataLoader.h"
#include "metagame/rewards/chests/ChestController.h"
#include "metagame/shop/MoneyController.h"
#include "metagame/shop/ShopController.h"

namespace Orvane::Services::MetaGame::Chest {

using Backend::DataLoader;
using Libs::JSON::JSONObject;
using Libs::JSON::JSONObjectPtr;
using Money::MoneyController;

namespace {

constexpr const char* kCache = ChestController::CACHE_KEY;

// Takes a reference, so each caller must reject a null chest before building the parameters.
JSONObjectPtr ChestParameters(const UserChest& chest) {
    auto parameters = JSONObject::Make();
    parameters->Add("product_id", chest.ProductId);
    parameters->Add("user_category_product_ownership_id", chest.UserCategoryProductOwnerShipId);
    return parameters;
}

// List passes the same "chests" key for each route, while One lets its caller choose the key.
template <class T>
platform::Promise<std::vector<std::shared_ptr<T>>> List(const std::string& route, const JSONObjectPtr& parameters,
                                                        DataLoader::Text cacheKey) {
    return DataLoader::GetList<T>(route, "chests", parameters, cacheKey, true, {}, false, false, false, true);
}

template <class T>
platform::Promise<std::shared_ptr<T>> One(const std::string& route, const std::string& dataKey,
                                          const JSONObjectPtr& parameters, DataLoader::Text cacheKey) {
    return DataLoader::GetOne<T>(route, dataKey, parameters, cacheKey, true, {}, false, false, false, true);
}

template <class T>
platform::Promise<T> NoChest() {
    return platform::Promise<T>::Rejected(platform::MakeError(ChestControllerOffline::kNoChest));
}

}  // namespace

platform::Promise<std::vector<UserChestPtr>> ChestControllerOnline::GetMine() {
    return List<UserChest>(GET_MINE_ROUTE, nullptr, kCache);
}

platform::Promise<std::vector<UserChestPtr>> ChestControllerOnline::ActivateOne(const UserChestPtr& chest) {
    if (!chest) return NoChest<std::vector<UserChestPtr>>();
    return List<UserChest>(ACTIVATE_ROUTE, ChestParameters(*chest), kCache);
}

platform::Promise<OpenChestPtr> ChestControllerOnline::ClaimOne(const UserChestPtr& chest) {
    if (!chest) return NoChest<OpenChestPtr>();
    return One<OpenChest>(CLAIM_ROUTE, "chest", ChestParameters(*chest), kCache);
}

platform::Promise<OpenChestPtr> ChestControllerOnline::OpenWithCurrency(const UserChestPtr& chest) {
    if (!chest) return NoChest<OpenChestPtr>();
    return One<OpenChest>(OPEN_ROUTE, "chest", ChestParameters(*chest), {});
}

platform::Promise<OpenChestPtr> ChestControllerOnline::ClaimFree() {
    // Takes no chest, so there is nothing to check and no parameters are sent.
    return One<OpenChest>(CLAIM_FREE_ROUTE, "chests", nullptr, {});
}

platform::Promise<std::vector<UserChestPtr>> ChestControllerOnline::AccelerateOne(const UserChestPtr& chest,
                                                                                  const std::string& actionToken) {
    if (!chest) return NoChest<std::vector<UserChestPtr>>();
    auto parameters = ChestParameters(*chest);
    parameters->Add("action_token", actionToken);
    return List<UserChest>(OPEN_ROUTE, parameters, kCache);
}

platform::Promise<std::vector<OpenChestPtr>> ChestControllerOnline::Buy(const ChestProductPtr& chest, CURRENCY currency,
                                                                        int32_t quantity) {
    using Result = platform::Promise<std::vector<OpenChestPtr>>;
    constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
    if (!chest) return NoChest<std::vector<OpenChestPtr>>();
    if (quantity < 1) return Result::Rejected(platform::MakeError(Shop::ShopController::kBelowOne));
    // Multiplied in 64 bits before the limit test: a price of 3000 for 1000000 chests is
    // 3000000000, above 2147483647, and is refused instead of overflowing. A negative price counts
    // as 0, so the payment never adds money.
    const int64_t cost = int64_t{std::max(chest->GetPrice(currency), 0)} * quantity;
    if (cost > kLimit)
        return Result::Rejected(
            platform::MakeError("The cost of chest : " + chest->Name + " is beyond " + std::to_string(kLimit)));
    auto parameters = JSONObject::Make();
    parameters->Add("product_id", chest->ProductId);
    parameters->Add("currency", Shop::ShopController::CurrencyParameter(currency));
    parameters->Add("quantity", quantity);
    // The earning of -cost is the payment. The request starts only once it has resolved, so a
    // rejected payment sends nothing. The captures are copies, since this method may have returned
    // by the time the callback runs.
    return MoneyController::MockEarning(currency, -cost).Then([=](const Money::WalletView&) {
        // Attached to the request rather than to the whole chain, so money goes back only after it
        // was taken. Once the repayment has resolved, the caller still receives the request's own
        // error.
        return List<OpenChest>(BUY_ROUTE, parameters, kCache).Catch([currency, cost](std::exception_ptr error) {
            return MoneyController::MockEarning(currency, cost).Then([error](const Money::WalletView&) {
                return Result::Rejected(error);
            });
        });
    });
}

}  // namespace Orvane::Services::MetaGame::Chest
