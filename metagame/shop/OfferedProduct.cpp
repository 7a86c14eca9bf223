/*
 * Reads and writes a product reference together with an optional money transaction, leaving the
 * reference's own keys to ShopProductRef.
 */
#include "metagame/shop/OfferedProduct.h"

namespace Orvane::Services::MetaGame::Shop {

using Libs::JSON::JSONNull;
using Libs::JSON::JSONObject;

OfferedProduct::OfferedProduct(const ShopProductRef& reference, Money::TransactionPtr transaction)
    : Transaction(std::move(transaction)) {
    // The base Init is named on purpose: this class's own Init would replace the Transaction just
    // set with whatever the reference's JSON holds, or null.
    ShopProductRef::Init(reference.ToJSON());
}

void OfferedProduct::Init(const JSONObjectPtr& json) {
    // Null input leaves the object as it was.
    if (!json) return;
    ShopProductRef::Init(json);
    const JSONObjectPtr transaction = (*json)["transaction"].AsObject();
    Transaction = transaction ? std::make_shared<Money::Transaction>(transaction) : nullptr;
}

OfferedProduct::JSONObjectPtr OfferedProduct::ToJSON() const {
    auto json = JSONObject::Make();
    WriteInto(*json);
    json->Set("transaction", Transaction ? Libs::JSON::JSONNodePtr(Transaction->ToJSON())
                                         : Libs::JSON::JSONNodePtr(std::make_shared<JSONNull>()));
    return json;
}

}  // namespace Orvane::Services::MetaGame::Shop
