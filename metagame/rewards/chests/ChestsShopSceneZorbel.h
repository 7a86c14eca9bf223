#pragma once
// The sample chest shop: one entry per chest product of the catalogue, made from the blueprint when the component
// starts, and the wallet amount of the shop's currency, refreshed after each purchase ("buy" event). EarnMoney adds
// money for trying the shop out; it works only on staff installs (OrvanerChecker), never in a player's hands.

#include <cstdint>

#include "backend/CURRENCY.h"
#include "core/events/ComponentListenerRef.h"
#include "core/extensions/EventMethodTarget.h"
#include "metagame/rewards/chests/ChestProduct.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Zorbel::Template::Chests::ChestsShop {

class ChestsShopSceneZorbel : public Orvane::Services::DevTools::Event::ComponentListenerRef,
                              public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    using CURRENCY = Orvane::Services::MetaGame::Shop::CURRENCY;

    static constexpr const char* kNoBlueprint = "Chest Blueprint was not defined";
    static constexpr const char* kNoComponent =
        "The Chest Shop Blueprint does not have a ChestShopComponent script attached";
    static constexpr const char* kStaffOnly = "EarnMoney is kept for staff installs";

    ChestsShopSceneZorbel();
    static void Reflect(platform::TypeBuilder<ChestsShopSceneZorbel>& type);

    void InitChest(const Orvane::Services::MetaGame::Chest::ChestProductPtr& chest);
    void EarnMoney();

    platform::Ref<platform::SceneObject> ChestsContainer;
    platform::TemplateRef ChestBlueprint;  ///< holds a ChestShopComponent
    platform::Ref<platform::Text> UserNbMoney;
    CURRENCY currency = CURRENCY::PREMIUM;
    int32_t amountToEarn = 0;

protected:
    void OnStart() override;

private:
    void ShowMoney(int32_t amount);
};

}  // namespace Zorbel::Template::Chests::ChestsShop
