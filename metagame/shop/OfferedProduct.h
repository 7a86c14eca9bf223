#pragma once
// The result of a grant: the product and quantity asked for and, when the grant was refused as a duplicate, the
// money transaction given instead.

#include <memory>

#include "metagame/shop/ShopProductRef.h"
#include "metagame/shop/Transaction.h"

namespace Orvane::Services::MetaGame::Shop {

class OfferedProduct : public ShopProductRef {
public:
    OfferedProduct() = default;
    // Copies the reference through its JSON form.
    OfferedProduct(const ShopProductRef& reference, Money::TransactionPtr transaction);
    explicit OfferedProduct(const JSONObjectPtr& json) { Init(json); }

    using ShopProductRef::Init;
    // The reference's keys, then "transaction" (an object, or null for none).
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;

    bool HasMoneyCompensation() const { return Transaction != nullptr; }

    Money::TransactionPtr Transaction;
};

using OfferedProductPtr = std::shared_ptr<OfferedProduct>;

}  // namespace Orvane::Services::MetaGame::Shop
