#pragma once
// How the rest of the system names a product and a quantity: every prize, daily reward, pack content and grant is
// one. Its product is looked up in the catalogue through the catalogue service.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/json/JSONBasedClass.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::MetaGame::Shop {

class ShopProduct;

class ShopProductRef : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    static constexpr const char* PACKS_CATEGORY_ID = "product_packs";

    ShopProductRef() = default;
    explicit ShopProductRef(const JSONObjectPtr& json) { Init(json); }

    using JSONBasedClass::Init;
    void Init(const JSONObjectPtr& json) override;
    // "category_id", "product_id" (JSON null when absent), "quantity".
    JSONObjectPtr ToJSON() const override;

    // The catalogue product it names (a pack for "product_packs").
    platform::Promise<std::shared_ptr<ShopProduct>> GetShopProduct(bool isAdmin) const;
    platform::Promise<std::string> GetName(bool isAdmin) const;
    platform::Promise<std::string> GetIconUrl(bool isAdmin) const;

    std::optional<std::string> CategoryId;
    std::optional<std::string> ProductId;
    int32_t Quantity = 0;

protected:
    // The reference's own keys, in their order, into json.
    void WriteInto(Libs::JSON::JSONObject& json) const;
};

using ShopProductRefPtr = std::shared_ptr<ShopProductRef>;

}  // namespace Orvane::Services::MetaGame::Shop
