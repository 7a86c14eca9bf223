#pragma once
// The daily race button's teaser: while it shows it holds what the player wears, the current selection of the
// shop's first three categories (by name, as the shop gives them).

#include <string>
#include <vector>

#include "game/race/common/RaceSeam.h"
#include "game/race/flow/GameShop.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class DailyRaceButtonTeaser : public platform::Behaviour {
public:
    static constexpr const char* kCategories[] = {"Skins", "Trails", "Tags"};

    static void Reflect(platform::TypeBuilder<DailyRaceButtonTeaser>& type);

    std::vector<std::string> items;

    void ReSetup();
    void GoToRace() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RaceSeam<GameShop> _shop;
};
