/*
 * Registers the sample's fields on top of those of ShopItem, and prints whatever public fields
 * introspection reports, so ToString itself names none of them.
 */
#include "devtools/scenes/services/SubShopItemExample.h"

#include "core/reflection/IntrospectionExtensions.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Vorp::Shop {

void SubShopItemExample::Reflect(platform::TypeBuilder<SubShopItemExample>& type) {
    type.Base<ShopItem>()
        .Field("myInt", &SubShopItemExample::myInt)
        .Field("myFloat", &SubShopItemExample::myFloat)
        .Field("myDouble", &SubShopItemExample::myDouble)
        .Field("myLong", &SubShopItemExample::myLong)
        .Field("myUInt", &SubShopItemExample::myUInt)
        .Field("myString", &SubShopItemExample::myString)
        .Field("myBool", &SubShopItemExample::myBool)
        .Field("myEngineObject", &SubShopItemExample::myEngineObject)
        .Field("vect3", &SubShopItemExample::vect3)
        .Field("vect2", &SubShopItemExample::vect2);
}

std::string SubShopItemExample::ToString() const {
    // Looks up the object's real class, so a registered subclass prints its own name; an
    // unregistered one prints an empty name.
    const platform::TypeInfo* type = platform::TypeRegistry::Get().Find(typeid(*this));
    const std::string& fullName = type ? type->FullName() : std::string();
    // Keeps what follows the last dot: "A.B.Item" gives "Item". Without a dot rfind returns npos,
    // adding 1 wraps it to 0, and the whole name stays.
    std::string text = fullName.substr(fullName.rfind('.') + 1) + "\n{\n";
    for (const ClassFieldsData& field : IntrospectionExtensions::GetPublicFields(this)) {
        text += "\t" + field.ToString() + "\n";
    }
    return text + "}";
}

}  // namespace Orvane::Vorp::Shop

SKYDASH_REGISTER_ASSET(Orvane::Vorp::Shop::SubShopItemExample);
