#pragma once
// Sorts a shop page's cells into sections by the game's town type of their items, and hides the titles of sections
// left empty.

#include <vector>

#include "game/race/common/CheckIsChildZero.h"
#include "game/screens/shop/ShopCategory.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class ShopPageOrganizer : public platform::Behaviour {
public:
    // One section: where its cells go, and what belongs to it (its title).
    struct ContentsGroup {
        static void Reflect(platform::TypeBuilder<ContentsGroup>& type);
        platform::Ref<platform::SceneObject> content;
        std::vector<platform::Ref<platform::SceneObject>> relationObjs;
    };

    static void Reflect(platform::TypeBuilder<ShopPageOrganizer>& type);

    std::vector<ContentsGroup> contentsGroups;
    // The section of each town type, by the town's value; a town beyond the list goes to section 0.
    std::vector<int> TownTypeSort;
    platform::Ref<::CheckIsChildZero> CheckIsChildZero;

    void SetupUI(const Orvane::Vorp::Shop::ShopPage& page);
};
