/*
 * Carries out shop operations by chaining promises over the player's catalogue, the wallets and
 * the server routes. A purchase runs from the cost check to a wallet debit and then to the
 * product, with FailPurchase as the exit for errors and refunds. Grants go through the catalogue
 * too, and a list of them passes CheckGrants first. Server replies that are used are merged by
 * UpdateProducts, either directly or in the background through MergeLater. State lives in the
 * catalogue, the wallets and the data cache, not in this class. A static initialiser at the end
 * registers the catalogue load and the starting inventory as start-up steps.
 */
#include "metagame/shop/ShopController.h"

#include "backend/ServiceStartUp.h"

#include <algorithm>
#include <limits>
#include <set>

#include "backend/ApplicationController.h"
#include "backend/DataLoader.h"
#include "backend/ServiceStartUp.h"
#include "core/data/DataCache.h"
#include "marketing/ShopEvents.h"
#include "metagame/shop/MoneyController.h"
#include "metagame/shop/ShopProductPack.h"
#include "platform/random/Random.h"

namespace Orvane::Services::MetaGame::Shop {

using Backend::DataLoader;
using DevTools::Cache::DataCache;
using Libs::JSON::JSONArray;
using Libs::JSON::JSONObject;
using Libs::JSON::JSONObjectPtr;
using Money::MoneyController;
using Analytics = ::ShopEvents;

namespace {

using ProductList = ShopController::ProductList;
// The largest 32-bit signed value, 2147483647, caps both the cost of one purchase and the count of
// one product. It is held in 64 bits so that sums and products can go past it and be compared,
// instead of wrapping first.
constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();

// These two ids form the key that the buy, activate and use requests share. BuyParameters adds its
// own fields to the object returned here.
JSONObjectPtr ProductParameters(const ShopProduct& product) {
    auto json = JSONObject::Make();
    json->Add("category_id", product.CategoryId);
    json->Add("product_id", product.ProductId);
    return json;
}

// Does no validation: callers check the quantity first, and an unknown id shows up when the
// reference is resolved.
ShopProductRefPtr Reference(const std::string& categoryId, const std::string& productId, int32_t quantity) {
    auto reference = std::make_shared<ShopProductRef>();
    reference->CategoryId = categoryId;
    reference->ProductId = productId;
    reference->Quantity = quantity;
    return reference;
}

// A reply merged later; the local change already stands, so a failure changes nothing.
void MergeLater(platform::Promise<ProductList> reply) {
    // The Catch comes after the merge, so it absorbs a failed request as well as a reply that
    // UpdateProducts refuses. The chain's result is dropped, so callers cannot tell when or
    // whether the merge happened.
    reply.Then([](const ProductList& products) { return ShopController::UpdateProducts(products); })
        .Catch([](std::exception_ptr) {});
}
// Adapts a single-product reply to the list form. A null product becomes an empty list, because
// UpdateProducts would reject a list holding a null entry.
void MergeLater(platform::Promise<ShopProductPtr> reply) {
    MergeLater(
        reply.Then([](const ShopProductPtr& product) { return product ? ProductList{product} : ProductList{}; }));
}

// What a purchase costs, checked before anything is charged.
int64_t Cost(const ShopProduct& product, CURRENCY currency, int32_t quantity) {
    // Throws instead of returning an error value, so callers that return promises must turn the
    // exception into a rejection. A quantity of 0 or less is refused here, before it could give a
    // zero or negative cost, which would credit the wallet once negated.
    if (quantity < 1) throw std::runtime_error(ShopController::kBelowOne);
    const int64_t price = product.GetPrice(currency);
    if (price < 0) throw std::runtime_error("The price of shopProduct : " + product.Name + " is negative");
    // Multiplied in 64 bits: a price of 50000 and a quantity of 50000 give 2500000000, which is
    // above the limit and is refused, where a 32-bit product would have overflowed. A price of 0
    // is allowed and costs 0.
    const int64_t cost = price * quantity;
    if (cost > kLimit) {
        throw std::runtime_error("The cost of shopProduct : " + product.Name + " is beyond " + std::to_string(kLimit));
    }
    return cost;
}

// Gives a debit back, then reports the failed purchase and rejects with its error.
template <class T>
platform::Promise<T> FailPurchase(const std::string& productId, CURRENCY currency, int64_t refund,
                                  std::exception_ptr error) {
    // Both the analytics message and the rejection come from the purchase's own error, so the
    // caller learns why the purchase failed and not how the refund went.
    auto report = [productId, error]() -> platform::Promise<T> {
        Analytics::FailBuy(productId, platform::ErrorMessage(error));
        return platform::Promise<T>::Rejected(error);
    };
    // A refund of 0 means nothing was taken yet, or the product was free, so the wallet is left
    // alone. Callers pass 0 for failures up to and including the debit, and the full cost for
    // failures after it.
    if (refund <= 0) return report();
    return MoneyController::MockEarning(currency, refund)
        .Then([report](const Money::WalletView&) { return report(); })
        .Catch([report](std::exception_ptr) { return report(); });
}

// The debit of a purchase: the money is taken locally, no money transaction is sent.
platform::Promise<int64_t> Debit(const ShopProduct& product, CURRENCY currency, int32_t quantity) {
    // Cost throws synchronously, so its exception is turned into a rejection here. The caller then
    // handles a bad quantity and a refused debit in the same Catch.
    int64_t cost = 0;
    try {
        cost = Cost(product, currency, quantity);
    } catch (...) {
        return platform::Promise<int64_t>::Rejected(std::current_exception());
    }
    const std::string productId = product.ProductId;
    // A debit is an earning with a negative amount. The promise resolves with the positive cost,
    // which is what the caller needs to pass as the refund: a cost of 60 is booked as -60 and
    // comes back as 60.
    return MoneyController::MockEarning(currency, -cost).Then([cost, productId](const Money::WalletView&) {
        Analytics::Bought(productId);
        return cost;
    });
}

// The quantity is widened to 64 bits for the JSON number, and the currency is sent as its
// lower-case name.
JSONObjectPtr BuyParameters(const ShopProduct& product, CURRENCY currency, int32_t quantity) {
    auto parameters = ProductParameters(product);
    parameters->Add("quantity", static_cast<int64_t>(quantity));
    parameters->Add("currency", ShopController::CurrencyParameter(currency));
    return parameters;
}

}  // namespace

std::string ShopController::CurrencyParameter(CURRENCY currency) {
    using Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model::CURRENCY_METHODS;
    std::string name = CURRENCY_METHODS::GetName(currency);
    // The lambda takes unsigned char because std::tolower has undefined behaviour for negative
    // values, which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

platform::Promise<ShopCataloguePtr> ShopController::Init() {
    ShopSDK::Register();
    return ShopSDK::Init(false);
}

// ---- Lookups ----

platform::Promise<ShopController::ProductMap> ShopController::GetMineCategory(const std::string& categoryId) {
    // A missing category gives an empty map, not an error, so callers cannot tell it from a
    // category where nothing is owned.
    return GetCategory(categoryId).Then([](const ShopCategoryPtr& category) {
        return category ? category->GetOwnedProducts() : ProductMap{};
    });
}

// Keeps the category's own product order. An unknown category and a level without products both
// give an empty list.
platform::Promise<ProductList> ShopController::GetProductsByLevelAndCategory(const std::string& categoryId,
                                                                             LEVELS level) {
    return GetCategory(categoryId).Then([level](const ShopCategoryPtr& category) {
        ProductList products;
        if (!category) return products;
        for (const auto& product : category->GetOrderedProducts())
            if (product && product->Level == level) products.push_back(product);
        return products;
    });
}

// Picks from the list that GetProductsByLevelAndCategory returns. An empty list is an error here,
// since there is no index to draw; the message names the category and the numeric level.
platform::Promise<ShopProductPtr> ShopController::GetRandomShopProductByLevelAndCategory(const std::string& categoryId,
                                                                                         LEVELS level) {
    return GetProductsByLevelAndCategory(categoryId, level).Then([categoryId, level](const ProductList& products) {
        if (products.empty()) {
            throw std::runtime_error("Get random shopProduct : The category " + categoryId + " does not contain " +
                                     std::to_string(static_cast<int32_t>(level)) + " products");
        }
        // The size is passed as the upper bound, so this relies on Range leaving that bound out:
        // with 3 products the index must be 0, 1 or 2.
        return products[platform::Random::Range(0, static_cast<int>(products.size()))];
    });
}

platform::Promise<ProductList> ShopController::GetCategoryAllActivated(const std::string& categoryId) {
    return GetCategory(categoryId).Then([](const ShopCategoryPtr& category) {
        return category ? category->GetActiveProducts() : ProductList{};
    });
}

platform::Promise<ShopProductPtr> ShopController::GetCategoryActivated(const std::string& categoryId,
                                                                       const std::string& productId) {
    using Result = platform::Promise<ShopProductPtr>;
    // The first active product wins, and productId is then ignored. It matters just when nothing
    // is active: that product is activated as a fallback under ActivateProduct's rules, so one
    // that is not owned is still refused. Without a productId the result is an error. A call that
    // looks like a lookup can therefore change the catalogue and start a request.
    return GetCategoryAllActivated(categoryId).Then([categoryId, productId](const ProductList& active) -> Result {
        if (!active.empty()) return Result::Resolved(active.front());
        if (productId.empty()) return Result::Rejected(platform::MakeError(kNoneActivated + categoryId));
        return GetProduct(categoryId, productId).Then([](const ShopProductPtr& product) {
            return ActivateProduct(product);
        });
    });
}

platform::Promise<platform::OrderedMap<std::string, ProductList>> ShopController::GetAllActivated() {
    return GetCatalogue().Then([](const ShopCataloguePtr& catalogue) {
        platform::OrderedMap<std::string, ProductList> activated;
        // Categories with nothing active stay in the result with an empty list. The category's own
        // id is preferred as the key, and the catalogue's map key stands in when it has none.
        for (const auto& [id, category] : catalogue->Catalogue)
            if (category) activated.insert_or_assign(category->CategoryId.value_or(id), category->GetActiveProducts());
        return activated;
    });
}

platform::Promise<platform::OrderedMap<std::string, ShopProductPtr>> ShopController::GetActivated() {
    return GetAllActivated().Then([](const platform::OrderedMap<std::string, ProductList>& all) {
        platform::OrderedMap<std::string, ShopProductPtr> first;
        // Reduces each category to its first active product. Categories with an empty list are
        // left out, so a missing key means nothing is active there and no null has to be stored.
        for (const auto& [id, products] : all)
            if (!products.empty()) first.insert_or_assign(id, products.front());
        return first;
    });
}

// ---- Purchases ----

platform::Promise<ShopProductPtr> ShopController::Buy(const ShopProductPtr& shopProduct, CURRENCY currency,
                                                      int32_t quantity) {
    using Result = platform::Promise<ShopProductPtr>;
    if (!shopProduct) return Result::Rejected(platform::MakeError("No product to buy"));
    const std::string productId = shopProduct->ProductId;
    Analytics::TryBuy(productId);
    int64_t cost = 0;
    // The cost is worked out before any asynchronous step and captured by the chain, so the debit
    // and a later refund use the same amount even if the price changes in between. A failure here
    // refunds 0.
    try {
        cost = Cost(*shopProduct, currency, quantity);
    } catch (...) {
        return FailPurchase<ShopProductPtr>(productId, currency, 0, std::current_exception());
    }
    // The reference carries the bought quantity through the rest of the chain: the lookup, the
    // permission check and the grant all use it.
    auto reference = shopProduct->GetProductRef();
    reference->Quantity = quantity;
    // The product is looked up and its grant allowed before any money is taken, so nothing is paid for nothing.
    return reference->GetShopProduct(false)
        .Then([reference](const ShopProductPtr& product) {
            // Throwing inside a Then rejects the chain, so an unknown or refused product skips the
            // debit and lands in the first Catch below.
            if (!product) throw std::runtime_error("Unknown shop product " + reference->ProductId.value_or(""));
            return product->CheckAuthorizedToAddQuantity(reference->Quantity).Then([](bool allowed) {
                if (!allowed) throw std::runtime_error(kAlreadyOwned);
            });
        })
        .Then([currency, cost] { return MoneyController::MockEarning(currency, -cost); })
        .Then([productId, cost](const Money::WalletView&) {
            Analytics::Bought(productId);
            return cost;
        })
        .Catch([productId, currency](std::exception_ptr error) {
            // Covers the lookup, the permission check and the debit, hence the refund of 0. It
            // rejects again, so the grant step below is skipped. The grant needs its own Catch
            // because by then the money is gone.
            return FailPurchase<int64_t>(productId, currency, 0, error);
        })
        .Then([=](int64_t) {
            return GetCatalogue()
                .Then([reference](const ShopCataloguePtr& catalogue) {
                    // Grants the product locally with no compensation currency. For a price of 30
                    // and a quantity of 2 the wallet is already down by 60 here.
                    return catalogue->AddProductQuantity(reference, true, CURRENCY::NONE, false);
                })
                .Then([currency, quantity](const ShopProductPtr& product) {
                    // Sent only after the local grant has resolved, so a purchase that failed
                    // locally never reaches the server. A failed request is absorbed by MergeLater
                    // and does not trigger the refund below.
                    MergeLater(DataLoader::GetList<ShopProduct>(
                        BUY_ROUTE, "products", BuyParameters(*product, currency, quantity), {}, true, {}, false, true));
                    return product;
                })
                .Catch([productId, currency, cost](std::exception_ptr error) {
                    // The debit has been taken by now, so the whole cost is given back: 60 in the
                    // example of 30 times 2.
                    return FailPurchase<ShopProductPtr>(productId, currency, cost, error);
                });
        });
}

platform::Promise<ProductList> ShopController::BuyUnique(const ShopProductPtr& shopProduct, CURRENCY currency,
                                                         int32_t quantity) {
    using Result = platform::Promise<ProductList>;
    if (!shopProduct) return Result::Rejected(platform::MakeError("No product to buy"));
    const std::string productId = shopProduct->ProductId;
    Analytics::TryBuy(productId);
    // Built before the debit and captured by value, so the request describes the product as it was
    // when the purchase began.
    auto parameters = BuyParameters(*shopProduct, currency, quantity);
    // This Catch stands ahead of the request, so a refused debit is reported with no refund and
    // the server is not contacted. Unlike Buy, this path makes no local ownership check and leaves
    // that decision to the server.
    return Debit(*shopProduct, currency, quantity)
        .Catch([productId, currency](std::exception_ptr error) {
            return FailPurchase<int64_t>(productId, currency, 0, error);
        })
        .Then([=](int64_t cost) {
            // Nothing changes locally before the server's word; a refusal or a reply that cannot be merged gives the
            // debit back.
            return DataLoader::GetList<ShopProduct>(BUY_ROUTE, "products", parameters)
                .Then([](const ProductList& products) { return UpdateProducts(products); })
                .Catch([productId, currency, cost](std::exception_ptr error) {
                    return FailPurchase<ProductList>(productId, currency, cost, error);
                });
        });
}

// ---- Activation and use ----

platform::Promise<ShopProductPtr> ShopController::ActivateProduct(const ShopProductPtr& shopProduct) {
    using Result = platform::Promise<ShopProductPtr>;
    // Ownership is read from the object passed in: a count of 0 is refused just like a null
    // product.
    if (!shopProduct || shopProduct->Quantity < 1) return Result::Rejected(platform::MakeError(kNotOwned));
    // The local rule is checked before the server hears of it, so the server never activates what is refused here.
    return shopProduct->GetCategory()
        .Then([shopProduct](const ShopCategoryPtr& category) -> platform::Promise<void> {
            // The category's type decides what happens when something is already active. Type 1
            // lets products be active side by side, type 2 refuses, and type 3 switches the others
            // off. A missing category counts as 0.
            const int32_t multiActivations = category ? category->MultiActivations : 0;
            if (multiActivations == 1) return platform::Promise<void>::Resolved();
            return GetCategoryAllActivated(shopProduct->CategoryId).Then([multiActivations](const ProductList& active) {
                // With nothing active there is no conflict, so the activation goes ahead whatever
                // the type is, even one that would be rejected below.
                if (active.empty()) return;
                if (multiActivations == 3) {
                    // The active list can include the product being activated. That does no harm,
                    // because its flag is set again in the next step, which must stay after this
                    // loop.
                    for (const auto& product : active) product->Activated = false;
                } else if (multiActivations == 2) {
                    throw std::runtime_error(kMultiActivations);
                } else {
                    throw std::runtime_error(kUncommonActivations + std::to_string(multiActivations));
                }
            });
        })
        .Then([shopProduct] {
            MergeLater(DataLoader::GetOne<ShopProduct>(ACTIVATE_ROUTE, "product", ProductParameters(*shopProduct), {},
                                                       true, {}, false, true));
            shopProduct->Activated = true;
            return GetCatalogue().Then([shopProduct](const ShopCataloguePtr& catalogue) {
                // Saved after the flags have changed, so the switched-off products and the new
                // active one are stored together.
                catalogue->Save(false);
                return shopProduct;
            });
        });
}

platform::Promise<ShopProductPtr> ShopController::UseProduct(const ShopProductPtr& shopProduct, int32_t quantity) {
    using Result = platform::Promise<ShopProductPtr>;
    if (!shopProduct) return Result::Rejected(platform::MakeError("No product to use"));
    if (quantity < 1) return Result::Rejected(platform::MakeError(kBelowOne));
    // Looks the product up again so that the count checked is the catalogue's and not the one in
    // the caller's object.
    return GetProduct(shopProduct->CategoryId, shopProduct->ProductId).Then([=](const ShopProductPtr& product) {
        // Using up the whole stock is allowed: with 3 owned, a quantity of 3 passes and 4 is
        // refused. The check precedes the request, so a refused use is not sent.
        if (product->Quantity < quantity) throw std::runtime_error(kConsumeTooMany);
        MergeLater(DataLoader::GetOne<ShopProduct>(USE_ROUTE, "product", ProductParameters(*product), {}, true, {},
                                                   false, true));
        auto reference = shopProduct->GetProductRef();
        // Consuming is a grant with a negative quantity: using 2 adds -2, so 5 owned become 3. The
        // earlier check on quantity guarantees the sign here.
        reference->Quantity = -quantity;
        return GetCatalogue().Then([reference](const ShopCataloguePtr& catalogue) {
            return catalogue->AddProductQuantity(reference, true, CURRENCY::NONE, false);
        });
    });
}

// ---- Counts and grants ----

platform::Promise<ShopProductPtr> ShopController::SetShopProductQuantity(const std::string& categoryId,
                                                                         const std::string& productId, int32_t quantity,
                                                                         CURRENCY compensationCurrency) {
    using Result = platform::Promise<ShopProductPtr>;
    // 0 is valid, unlike in the purchases and grants, because setting a count to 0 empties it.
    // This method starts no server request itself; it works on the catalogue.
    if (quantity < 0) return Result::Rejected(platform::MakeError(ShopProduct::kBelowZero));
    auto reference = Reference(categoryId, productId, quantity);
    return GetCatalogue().Then([=](const ShopCataloguePtr& catalogue) {
        return reference->GetShopProduct(false).Then([=](const ShopProductPtr& product) {
            // The catalogue answers with an offered product, but callers get the product whose
            // count was to be set.
            return catalogue->TrySetProductQuantity(product, quantity, compensationCurrency)
                .Then([product](const OfferedProductPtr&) { return product; });
        });
    });
}

platform::Promise<ShopProductPtr> ShopController::SetShopProductQuantity(const ShopProductPtr& shopProduct,
                                                                         int32_t quantity,
                                                                         CURRENCY compensationCurrency) {
    if (!shopProduct) return platform::Promise<ShopProductPtr>::Rejected(platform::MakeError("No product to set"));
    // Passes just the two ids on, so the change applies to the catalogue's product, which need not
    // be the same object as the argument.
    return SetShopProductQuantity(shopProduct->CategoryId, shopProduct->ProductId, quantity, compensationCurrency);
}

platform::Promise<OfferedProductPtr> ShopController::UnlockShopProduct(const std::string& categoryId,
                                                                       const std::string& productId, int32_t quantity,
                                                                       CURRENCY compensationCurrency) {
    using Result = platform::Promise<OfferedProductPtr>;
    // Checked before the request is built, so a zero or negative grant is neither sent nor
    // applied.
    if (quantity < 1) return Result::Rejected(platform::MakeError(kBelowOne));
    auto parameters = JSONObject::Make();
    parameters->Add("category_id", categoryId);
    parameters->Add("product_id", productId);
    parameters->Add("quantity", static_cast<int64_t>(quantity));
    DataLoader::GetOne<ShopProduct>(UNLOCK_ROUTE, "product", parameters, {}, true, {}, false, true)
        .Catch([](std::exception_ptr) {});  // a grant does not use its reply
    auto reference = Reference(categoryId, productId, quantity);
    return GetCatalogue().Then([=](const ShopCataloguePtr& catalogue) {
        return reference->GetShopProduct(false).Then([=](const ShopProductPtr& product) {
            // The grant's result is passed on as an offered product, so the caller can inspect
            // what was actually given. The AddShopProductQuantity overloads reduce it to a
            // product.
            return catalogue->TryAddProductQuantity(product, quantity, compensationCurrency);
        });
    });
}

platform::Promise<ShopProductPtr> ShopController::AddShopProductQuantity(const ShopProductPtr& shopProduct,
                                                                         int32_t quantity,
                                                                         CURRENCY compensationCurrency) {
    if (!shopProduct) return platform::Promise<ShopProductPtr>::Rejected(platform::MakeError("No product to grant"));
    // Resolves with the caller's own object, not with the offered product. The overload that takes
    // ids has no such object and asks the offered product for it.
    return UnlockShopProduct(shopProduct->CategoryId, shopProduct->ProductId, quantity, compensationCurrency)
        .Then([shopProduct](const OfferedProductPtr&) { return shopProduct; });
}

platform::Promise<ShopProductPtr> ShopController::AddShopProductQuantity(const std::string& categoryId,
                                                                         const std::string& productId, int32_t quantity,
                                                                         CURRENCY compensationCurrency) {
    return UnlockShopProduct(categoryId, productId, quantity, compensationCurrency)
        .Then([](const OfferedProductPtr& offered) { return offered->GetShopProduct(false); });
}

namespace {

// Every reference names a known product and a quantity of at least 1, and no count would pass the limit.
platform::Promise<void> CheckGrants(const ShopController::RefList& refs) {
    // Lookups are collected first and awaited together. A null reference or a quantity below 1
    // rejects at once, without waiting for lookups already started.
    std::vector<platform::Promise<ShopProductPtr>> lookups;
    for (const auto& reference : refs) {
        if (!reference) return platform::Promise<void>::Rejected(platform::MakeError("No product reference"));
        const std::string name = reference->CategoryId.value_or("") + "/" + reference->ProductId.value_or("");
        if (reference->Quantity < 1)
            return platform::Promise<void>::Rejected(
                platform::MakeError(std::string(ShopController::kBelowOne) + " for " + name));
        lookups.push_back(reference->GetShopProduct(false).Then([name](const ShopProductPtr& product) {
            if (!product) throw std::runtime_error("Unknown shop product " + name);
            return product;
        }));
    }
    // The list is captured by value so it outlives the call, though its references are still
    // shared with the caller. Pairing products[i] with refs[i] depends on All keeping the order of
    // the lookups.
    return platform::Promise<ShopProductPtr>::All(std::move(lookups)).Then([refs](const ProductList& products) {
        std::map<ShopProduct*, int64_t> totals;
        for (size_t i = 0; i < products.size(); ++i) {
            // One running total per product object, starting from the owned count, so repeated
            // references add up. With 2147483640 owned and two grants of 5, the first gives
            // 2147483645 and passes; the second gives 2147483650 and is refused, though each alone
            // would fit.
            int64_t& total = totals.try_emplace(products[i].get(), products[i]->Quantity).first->second;
            total += refs[i]->Quantity;
            if (total > kLimit) throw std::runtime_error(ShopProduct::kBeyondLimit);
        }
    });
}

}  // namespace

platform::Promise<ProductList> ShopController::UnlockMultipleShopProducts(const RefList& listShopProductRefs,
                                                                          CURRENCY compensationCurrency) {
    // A refused list is neither sent nor applied.
    return CheckGrants(listShopProductRefs)
        .Then([listShopProductRefs] {
            auto products = JSONArray::Make();
            for (const auto& reference : listShopProductRefs) products->Add(reference->ToJSON());
            auto parameters = JSONObject::Make();
            parameters->Add("products", products);
            DataLoader::GetList<ShopProduct>(UNLOCK_MULTIPLE_ROUTE, "products", parameters)
                .Catch([](std::exception_ptr) {});  // a grant does not use its reply
            return GetCatalogue();
        })
        .Then([listShopProductRefs, compensationCurrency](const ShopCataloguePtr& catalogue) {
            // Passing a list that is not null marks the references as already checked, so the
            // sequential method starts granting at once instead of running CheckGrants again.
            return UnlockMultipleShopProductSequential(catalogue, listShopProductRefs, compensationCurrency,
                                                       std::make_shared<ProductList>(), 0);
        });
}

platform::Promise<ProductList> ShopController::UnlockMultipleShopProductSequential(
    const ShopCataloguePtr& catalogue, const RefList& listShopProductRefs, CURRENCY compensationCurrency,
    std::shared_ptr<ProductList> shopProducts, size_t index) {
    using Result = platform::Promise<ProductList>;
    // Handles one reference per call and calls itself with the next index. Callers outside the
    // recursion can leave out the last two arguments, which starts at index 0 with the check.
    if (!catalogue) return Result::Rejected(platform::MakeError(ShopSDK::kNoCatalogue));
    if (!shopProducts) {
        // The whole list is checked before the first grant, so a refused list changes nothing and a retry cannot
        // grant its first items twice.
        shopProducts = std::make_shared<ProductList>();
        if (index == 0) {
            return CheckGrants(listShopProductRefs).Then([=] {
                return UnlockMultipleShopProductSequential(catalogue, listShopProductRefs, compensationCurrency,
                                                           shopProducts, 0);
            });
        }
    }
    // Ends the recursion, and is also where an empty list arrives directly. The catalogue is saved
    // here once for the whole list.
    if (index >= listShopProductRefs.size()) {
        catalogue->Save(false);
        return Result::Resolved(*shopProducts);
    }
    // The next grant starts only after this one resolves, so grants are applied in list order and
    // each sees the counts left by the one before. A rejection stops the chain and the remaining
    // references are not granted.
    return catalogue->AddProductQuantity(listShopProductRefs[index], false, compensationCurrency, true)
        .Then([=](const ShopProductPtr& product) {
            // Null results are skipped, so the returned list can be shorter than the list of
            // references and its positions need not match.
            if (product) shopProducts->push_back(product);
            return UnlockMultipleShopProductSequential(catalogue, listShopProductRefs, compensationCurrency,
                                                       shopProducts, index + 1);
        });
}

platform::Promise<ProductList> ShopController::UpdateProducts(const ProductList& newProducts) {
    return GetCatalogue().Then([newProducts](const ShopCataloguePtr& catalogue) {
        // The ids are kept as a pair and not as the joined name, because joining is ambiguous:
        // "a/b" with "c" and "a" with "b/c" both read "a/b/c".
        std::set<std::pair<std::string, std::string>> seen;
        for (const auto& product : newProducts) {
            if (!product) throw std::runtime_error("Invalid reply: a product record is missing");
            const std::string name = product->CategoryId + "/" + product->ProductId;
            if (!catalogue->Catalogue.contains(product->CategoryId))
                throw std::runtime_error("Invalid reply: category_id names an unknown category in " + name);
            if (!seen.insert({product->CategoryId, product->ProductId}).second)
                throw std::runtime_error("Invalid reply: product_id appears twice: " + name);
            if (product->Quantity < 0) throw std::runtime_error("Invalid reply: quantity below 0 for " + name);
        }
        // Merging starts in a second loop, after every record has passed, so a bad last record
        // cannot leave the earlier ones merged.
        std::vector<platform::Promise<ShopProductPtr>> merged;
        for (const auto& product : newProducts) merged.push_back(catalogue->AddProduct(product, false));
        return platform::Promise<ShopProductPtr>::All(std::move(merged));
    });
}

platform::Promise<ShopCataloguePtr> ShopController::LoadStartingInventory() {
    using Result = platform::Promise<ShopCataloguePtr>;
    return Backend::ApplicationController::GetSelectedApplication(false).Then(
        [](const Backend::ApplicationController::ApplicationPtr& application) {
            return ShopSDK::GetCatalogue(false, false, true).Then([application](const ShopCataloguePtr& catalogue) {
                // The empty iterator is a placeholder for a missing application. It must not be
                // compared, so the condition below tests the application first and short-circuits.
                auto shop = application ? application->ModulesConfig.find("shop")
                                        : std::map<std::string, JSONObjectPtr>::const_iterator{};
                if (!application || shop == application->ModulesConfig.end() || !shop->second)
                    return Result::Resolved(catalogue);
                // The pack id is part of the marker, so a pack "basic" is recorded as
                // STARTING_INVENTORY_APPLIED_basic. If the configuration later names another pack,
                // that one has no marker yet and is applied as well.
                const std::string packId = (*shop->second)["starting_inventory"].Value();
                // Applied once per player: a later launch must not reset what the player has since won or used.
                const std::string marker = STARTING_INVENTORY_KEY + packId;
                if (DataCache::GetValue(marker)) return Result::Resolved(catalogue);
                return GetProduct<ShopProductPack>(ShopProductRef::PACKS_CATEGORY_ID, packId)
                    .Then([catalogue, packId](const std::shared_ptr<ShopProductPack>& pack) {
                        if (!pack) throw std::runtime_error("No starting inventory pack " + packId);
                        std::vector<platform::Promise<ShopProductPtr>> sets;
                        // Counts are set, not added, so applying the pack overwrites what is owned
                        // of its products. Repeating it after a partial failure therefore does not
                        // double them.
                        for (const auto& reference : pack->Content)
                            sets.push_back(catalogue->SetProductQuantity(reference, CURRENCY::NONE));
                        return platform::Promise<ShopProductPtr>::All(std::move(sets));
                    })
                    .Then([catalogue, marker](const ProductList&) {
                        // The marker is written only once every count has been set. If one fails,
                        // the promise rejects without a marker and a later call tries the pack
                        // again.
                        DataCache::CacheValue(marker, Libs::JSON::JSONNode::FromObject(true));
                        return catalogue;
                    });
            });
        });
}

namespace {

// The backend's start-up chain brings the player's shop up in its place: the catalogue, then the starting inventory.
[[maybe_unused]] const bool s_startUpSteps = [] {
    using Backend::ServiceStartUp;
    // Initialising this constant runs the lambda while the program loads, so the steps are
    // registered without an explicit call. Register must therefore work during static
    // initialisation, when other source files' globals may not be constructed yet.
    ServiceStartUp::Register(ServiceStartUp::kShop, [](const ServiceStartUp::ApplicationPtr&) {
        // The empty Then drops the catalogue, turning the result into a promise without a value,
        // while a rejection still reaches the start-up chain.
        return ShopController::Init().Then([](const ShopCataloguePtr&) {});
    });
    ServiceStartUp::Register(ServiceStartUp::kStartingInventory, [](const ServiceStartUp::ApplicationPtr&) {
        return ShopController::LoadStartingInventory().Then([](const ShopCataloguePtr&) {});
    });
    return true;
}();

}  // namespace

}  // namespace Orvane::Services::MetaGame::Shop
