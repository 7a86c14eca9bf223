#pragma once
// An inventory page's shelf: every product of one category, in the catalogue's order, under the category's name.

#include <string>
#include <vector>

#include "metagame/shop/engine/ShopShelfComponent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace Orvane::Template::Inventory {

class CustomInventoryShelfComponent : public Services::MetaGame::Shop::ShopShelfComponent {
public:
    static void Reflect(platform::TypeBuilder<CustomInventoryShelfComponent>& type);

    std::string CategoryId;
    platform::Ref<platform::Text> CategoryNameView;

    void Init(const std::string& categoryId);
    platform::Promise<std::vector<Services::MetaGame::Shop::ShopProductPtr>> GetProducts() override;
};

}  // namespace Orvane::Template::Inventory
