#pragma once
// A shop page's shelf: the buyable products of one buyable category, sorted, under the category's name.

#include <string>
#include <vector>

#include "metagame/shop/engine/ShopShelfComponent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace Orvane::Template::Shop {

class CustomShopShelfComponent : public Services::MetaGame::Shop::ShopShelfComponent {
public:
    static void Reflect(platform::TypeBuilder<CustomShopShelfComponent>& type);
    static constexpr const char* kNotBuyable = "This Category is not buyable";

    std::string CategoryId;
    platform::Ref<platform::Text> CategoryNameView;

    void Init(const std::string& categoryId);
    platform::Promise<std::vector<Services::MetaGame::Shop::ShopProductPtr>> GetProducts() override;
};

}  // namespace Orvane::Template::Shop
