#pragma once
// One category of the shop ("Skins", "Trails", "Tags"): its name and the key part under which its selection is
// stored. The category's views and pages come with the shop's layout.

#include <string>

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Vorp::Shop {

struct ShopCategory {
    static constexpr const char* MAIN_CATEGORY_NAME = "Main";
    static constexpr const char* MAIN_CATEGORY_KEY = "main";

    static void Reflect(platform::TypeBuilder<ShopCategory>& type);

    ShopCategory() = default;
    explicit ShopCategory(std::string categoryName);

    // "main" for "Main", else the name in lower case with "_" for each blank.
    static std::string SaveKeyFor(const std::string& categoryName);

    std::string name;
    // Written from the name when the shop starts; a file gives only the name.
    std::string saveKey;

    const std::string& ToString() const { return name; }
};

}  // namespace Orvane::Vorp::Shop
