/*
 * Registers the record's two public fields under their stored names and turns a record into text
 * through the same field traits that store it.
 */
#include "devtools/scenes/services/MyClass.h"

#include "platform/reflect/FieldTraits.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::GameTools {

void MyClass::Reflect(platform::TypeBuilder<MyClass>& type) {
    type.Field("test", &MyClass::test).Field("boolTest", &MyClass::boolTest);
}

std::string MyClass::ToString() const {
    return platform::FieldTraits<MyClass>::Save(*this)->ToString();
}

}  // namespace Orvane::Services::GameTools

SKYDASH_REGISTER_STRUCT(Orvane::Services::GameTools::MyClass);
