/*
 * Runs a chest's life on the device: its place in the slots, its wait and its opening. A paid
 * opening goes through PaidOpening and an unpaid one through Open; both run CheckOpenable before
 * DrawAndGrant draws the rolls and hands them to the shop. A chest opened from a slot is removed
 * only in the step after a resolved grant, so a rejection leaves it there. GetMine returns one
 * shared record, so its callers change and see the same slots.
 */
#include "metagame/rewards/chests/ChestControllerOffline.h"

#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include "core/data/DataCache.h"
#include "metagame/rewards/chests/ChestConfig.h"
#include "metagame/rewards/chests/ChestController.h"
#include "metagame/rewards/chests/ChestSDK.h"
#include "metagame/shop/MoneyController.h"
#include "metagame/shop/ShopController.h"
#include "metagame/shop/Transaction.h"
#include "platform/loop/RunState.h"

namespace Orvane::Services::MetaGame::Chest {

using DevTools::Cache::DataCache;
using CURRENCY = Shop::CURRENCY;
using Money::MoneyController;
using Money::TransactionSource;
using Shop::OfferedProduct;
using Shop::OfferedProductPtr;
using Shop::ShopController;
using Shop::ShopProductPtr;
using OpenChestList = ChestControllerOffline::OpenChestList;

namespace {

constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();

// One drawn roll: the product and how many of it the roll grants.
struct Roll {
    ShopProductPtr product;
    int32_t quantity = 0;
};
using Rolls = std::vector<Roll>;

template <class T>
platform::Promise<T> Refused(const std::string& message) {
    return platform::Promise<T>::Rejected(platform::MakeError(message));
}

const std::vector<ChestElementPtr>& Elements(const ChestProduct& chest) {
    if (!chest.ChestElements) throw std::runtime_error(ChestControllerOffline::kNoElements + chest.Name);
    return *chest.ChestElements;
}

// Everything an opening of the chest may need, checked before anything is paid: roll elements, weights that can
// be drawn, a quantity of at least 1 for each category a roll can draw, and a product for each of its levels.
platform::Promise<void> CheckOpenable(const ChestProductPtr& chest) {
    using Result = platform::Promise<void>;
    if (!chest) return Refused<void>(ChestControllerOffline::kNoChest);
    std::map<std::string, std::set<int32_t>> needed;
    try {
        for (const auto& element : Elements(*chest)) {
            // Null elements are skipped here and in DrawAll alike, so the check covers exactly the
            // rolls that will be drawn.
            if (!element) continue;
            element->CheckDrawable();
            const std::vector<int32_t> levels = element->DrawableLevels();
            for (const auto& item : element->Items) {
                // An entry with no weight is never drawn, so its quantity and category need not be
                // valid.
                if (!item || item->ItemProbability <= 0) continue;
                if (item->Quantity < 1) {
                    throw std::runtime_error(std::string(ShopController::kBelowOne) + " in the chest " + chest->Name +
                                             " for " + item->CategoryId);
                }
                // Category and level are drawn independently, so each category needs a product at
                // each drawable level. With level weights 70, 30, 0 and categories A and B, both A
                // and B must hold products of levels 0 and 1. Elements that share a category add
                // their levels to the same set.
                needed[item->CategoryId].insert(levels.begin(), levels.end());
            }
        }
    } catch (...) {
        // Elements and CheckDrawable throw; the exception becomes a rejection here, so callers see
        // one kind of failure.
        return Result::Rejected(std::current_exception());
    }
    // The category lookups run one after another once Init has resolved, and the first failure
    // skips the rest.
    Result chain = ChestSDK::Init();
    for (const auto& [categoryId, levels] : needed) {
        chain = chain.Then([categoryId, levels] {
            return ShopController::GetCategory(categoryId)
                .Then([categoryId, levels](const Shop::ShopCategoryPtr& found) {
                    // Starts from the needed levels and strikes out those a product has; a
                    // category that was not found leaves the whole set. The set is ordered, so the
                    // message names the lowest missing level.
                    std::set<int32_t> missing = levels;
                    if (found) {
                        for (const auto& [id, product] : found->Products)
                            if (product) missing.erase(static_cast<int32_t>(product->Level));
                    }
                    if (!missing.empty()) {
                        throw std::runtime_error("Get random shopProduct : The category " + categoryId +
                                                 " does not contain " + std::to_string(*missing.begin()) + " products");
                    }
                });
        });
    }
    return chain;
}

// Every roll of quantity openings, in order, drawn before anything is granted.
platform::Promise<Rolls> DrawAll(const ChestProductPtr& chest, int32_t quantity) {
    // Shared with the callbacks, which may append to it after this function has returned. Each
    // roll is chained behind the previous one, so the list is ordered by opening, then by element;
    // Grant relies on that order to cut it.
    auto rolls = std::make_shared<Rolls>();
    platform::Promise<void> chain = platform::Promise<void>::Resolved();
    for (int32_t opening = 0; opening < quantity; ++opening) {
        // Dereferenced without a test: CheckOpenable must have accepted the chest first.
        for (const auto& element : *chest->ChestElements) {
            if (!element) continue;
            chain = chain.Then([element, rolls] {
                const Probability& category = element->DrawCategory();
                const int32_t granted = category.Quantity;
                const auto level = static_cast<Shop::ShopProduct::LEVELS>(element->DrawLevel());
                return ShopController::GetRandomShopProductByLevelAndCategory(category.CategoryId, level)
                    .Then([rolls, granted](const ShopProductPtr& product) {
                        rolls->push_back({product, granted});
                    });
            });
        }
    }
    return chain.Then([rolls] { return *rolls; });
}

Shop::ShopProductRefPtr Reference(const Roll& roll) {
    auto reference = roll.product->GetProductRef();
    reference->Quantity = roll.quantity;
    return reference;
}

// The multiple grant answers the products it added, in order; a roll it left out was a refused duplicate of a
// single-ownership product, paid in coins by its level.
std::vector<OfferedProductPtr> Offered(const Rolls& rolls, const ShopController::ProductList& granted) {
    std::vector<OfferedProductPtr> offered;
    // Index of the first granted product not yet matched to a roll; it moves only on a match. For
    // rolls A, A, B where A can be owned once, the grant answers A, B: the first A matches, the
    // second A meets B and becomes coins, then B matches.
    size_t next = 0;
    for (const Roll& roll : rolls) {
        const auto reference = Reference(roll);
        if (next < granted.size() && granted[next] && granted[next]->IsSame(roll.product)) {
            offered.push_back(std::make_shared<OfferedProduct>(*reference, nullptr));
            ++next;
            continue;
        }
        // Multiplied in 64 bits and capped at kLimit before it is narrowed to the transaction's
        // 32-bit amount.
        const int64_t amount = int64_t{roll.quantity} * Shop::ShopProduct::CompensationValue(roll.product->Level);
        offered.push_back(std::make_shared<OfferedProduct>(
            *reference, std::make_shared<Money::Transaction>(
                            CURRENCY::COINS, static_cast<int32_t>(std::min(amount, kLimit)), TransactionSource::NONE)));
    }
    return offered;
}

// Grants every roll in one multiple grant, then cuts the content into one opened chest per opening.
platform::Promise<OpenChestList> Grant(const ChestProductPtr& chest, int32_t quantity, const Rolls& rolls) {
    auto open = [chest, quantity](const std::vector<OfferedProductPtr>& offered) {
        OpenChestList openings;
        // Offered gives one entry per roll, granted or compensated, so the division is exact: 2
        // openings of a chest with 3 elements give 6 entries, cut into 0-2 and 3-5. Dropping an
        // entry beforehand would shift prizes between openings.
        const size_t perOpening = quantity > 0 ? offered.size() / static_cast<size_t>(quantity) : 0;
        for (int32_t opening = 0; opening < quantity; ++opening) {
            const auto from = offered.begin() + static_cast<std::ptrdiff_t>(perOpening * opening);
            openings.push_back(std::make_shared<OpenChest>(
                *chest, std::vector<OfferedProductPtr>(from, from + static_cast<std::ptrdiff_t>(perOpening))));
        }
        return openings;
    };
    // With no rolls the shop is not called, but each opening still yields an opened chest with no
    // prizes.
    if (rolls.empty()) return platform::Promise<OpenChestList>::Resolved(open({}));
    ShopController::RefList references;
    for (const Roll& roll : rolls) references.push_back(Reference(roll));
    return ShopController::UnlockMultipleShopProducts(references, CURRENCY::COINS)
        .Then([rolls, open](const ShopController::ProductList& granted) { return open(Offered(rolls, granted)); });
}

// Draws and grants quantity openings of a chest already checked.
platform::Promise<OpenChestList> DrawAndGrant(const ChestProductPtr& chest, int32_t quantity) {
    return DrawAll(chest, quantity).Then([chest, quantity](const Rolls& rolls) {
        return Grant(chest, quantity, rolls);
    });
}

// Gives a payment back in its currency, then rejects with the opening's error.
platform::Promise<OpenChestList> Refund(CURRENCY currency, int64_t paid, std::exception_ptr error) {
    auto fail = [error] { return platform::Promise<OpenChestList>::Rejected(error); };
    if (paid <= 0) return fail();
    // Both outcomes of the refund end in fail, so the caller receives the opening's error even
    // when the refund itself is rejected.
    return MoneyController::MockEarning(currency, paid)
        .Then([fail](const Money::WalletView&) { return fail(); })
        .Catch([fail](std::exception_ptr) { return fail(); });
}

// Check, pay, draw, grant; a failure after the payment gives it back.
platform::Promise<OpenChestList> PaidOpening(const ChestProductPtr& chest, int32_t quantity, CURRENCY currency,
                                             int64_t cost) {
    return CheckOpenable(chest)
        .Then([currency, cost] { return MoneyController::Pay(currency, cost, TransactionSource::NONE); })
        .Then([chest, quantity, currency, cost](const Money::WalletView&) {
            // This Catch sits inside the step that follows Pay, so it sees only failures of the
            // draw or the grant. A failed check or a refused payment bypasses it; at the end of
            // the outer chain it would give back money never taken.
            return DrawAndGrant(chest, quantity).Catch([currency, cost](std::exception_ptr error) {
                return Refund(currency, cost, error);
            });
        });
}

struct SlotsOfTheRun {
    UserChestsSlotPtr slots;
};

}  // namespace

platform::Promise<std::vector<ChestProductPtr>> ChestControllerOffline::GetChests() {
    return ChestSDK::GetChests(false);
}

platform::Promise<ChestProductPtr> ChestControllerOffline::GetChest(const std::string& productId) {
    return ChestSDK::GetChest(productId, false);
}

UserChestsSlotPtr ChestControllerOffline::GetMine() {
    static platform::RunState<SlotsOfTheRun> run;
    // A reference into the run state, so the assignments below keep the record for later calls. A
    // new record is not stored in the cache here.
    UserChestsSlotPtr& slots = run.Get().slots;
    if (!slots) slots = DataCache::GetOne<UserChestsSlot>(ChestController::CACHE_KEY);
    if (!slots) slots = std::make_shared<UserChestsSlot>();
    return slots;
}

UserChestsSlotPtr ChestControllerOffline::ActivateOne(const UserChestPtr& chest) {
    auto slots = GetMine();
    slots->ActivateOneUserChest(chest);
    return slots;
}

platform::Promise<UserChestPtr> ChestControllerOffline::AccelerateOne(const UserChestPtr& chest) {
    if (!chest) return Refused<UserChestPtr>(kNoChest);
    if (!chest->IsActivated()) return Refused<UserChestPtr>(kNotActivated);
    return ChestConfig::Selected().Then([chest](const ChestConfig& config) {
        // Moves the start back instead of shortening the wait: a start at 1000000 with an
        // acceleration of 600000 ms becomes 400000. The chest is changed in place, then the shared
        // slots are saved.
        chest->ActivatedAt -= static_cast<double>(config.Acceleration);
        GetMine()->Save();
        return chest;
    });
}

platform::Promise<OpenChestList> ChestControllerOffline::ClaimOne(const UserChestPtr& chest) {
    if (!chest) return Refused<OpenChestList>(kNoChest);
    if (!chest->IsActivated()) return Refused<OpenChestList>(kNotActivated);
    if (chest->GetTimeRemaining() > 0) return Refused<OpenChestList>(kTimeNotOver);
    return OpenUserChests(chest, 1);
}

platform::Promise<OpenChestList> ChestControllerOffline::OpenWithCurrency(const UserChestPtr& chest) {
    if (!chest) return Refused<OpenChestList>(kNoChest);
    return ChestConfig::Selected()
        .Then([chest](const ChestConfig& config) {
            // The chest's state is read after the configuration has arrived, so the price follows
            // the state at that moment, not at the call.
            const double price =
                chest->IsActivated() ? chest->GetNbCurrencyToAccelerate(config) : chest->GetNbCurrencyToOpen(config);
            return PaidOpening(chest, 1, CURRENCY::PREMIUM, static_cast<int64_t>(price));
        })
        .Then([chest](const OpenChestList& openings) {
            GetMine()->RemoveChest(chest);
            return openings;
        });
}

platform::Promise<OpenChestList> ChestControllerOffline::Buy(const ChestProductPtr& chest, CURRENCY currency,
                                                             int32_t quantity) {
    if (!chest) return Refused<OpenChestList>(kNoChest);
    if (quantity < 1) return Refused<OpenChestList>(ShopController::kBelowOne);
    // A negative price counts as 0. The product is taken in 64 bits: 50000 x 100000 is 5000000000,
    // which is refused below, where 32 bits would overflow.
    const int64_t cost = int64_t{std::max(chest->GetPrice(currency), 0)} * quantity;
    if (cost > kLimit) {
        return Refused<OpenChestList>("The cost of chest : " + chest->Name + " is beyond " + std::to_string(kLimit));
    }
    return PaidOpening(chest, quantity, currency, cost);
}

UserChestsSlotPtr ChestControllerOffline::UnlockClosed(const ChestProductPtr& chest, int32_t quantity) {
    // The additions may finish after the return; AddClosed works on the same shared record, so
    // they then show in the slots already handed out.
    AddClosed(chest, quantity).Catch([](std::exception_ptr) {});  // a missing configuration adds nothing
    return GetMine();
}

platform::Promise<UserChestsSlotPtr> ChestControllerOffline::AddClosed(const ChestProductPtr& chest, int32_t quantity) {
    auto slots = GetMine();
    return slots->AddChest(chest, quantity).Then([slots] { return slots; });
}

platform::Promise<OpenChestList> ChestControllerOffline::Open(const ChestProductPtr& chest, int32_t quantity) {
    if (quantity < 0) return Refused<OpenChestList>(ShopController::kBelowOne);
    // Zero openings resolve to an empty list before the chest is looked at, so even a null chest
    // is accepted here.
    if (quantity == 0) return platform::Promise<OpenChestList>::Resolved({});
    return CheckOpenable(chest).Then([chest, quantity] { return DrawAndGrant(chest, quantity); });
}

platform::Promise<OpenChestList> ChestControllerOffline::OpenUserChests(const UserChestPtr& chest, int32_t quantity) {
    return Open(chest, quantity).Then([chest](const OpenChestList& openings) {
        GetMine()->RemoveChest(chest);
        return openings;
    });
}

}  // namespace Orvane::Services::MetaGame::Chest
