// Placeholders that sample scenes and assets name: they carry no behaviour, and are registered only so that a file
// naming one loads.

#include "platform/reflect/Reflect.h"
#include "platform/reflect/SettingsAsset.h"
#include "platform/scene/Behaviour.h"

namespace Orvane::DevTools::Console::Templates {

// The empty Reflect describes no fields to the type builder, and the same holds for the other
// placeholders here.
struct button : platform::Behaviour {
    static void Reflect(platform::TypeBuilder<button>&) {}
};
struct PromiseTest : platform::Behaviour {
    static void Reflect(platform::TypeBuilder<PromiseTest>&) {}
};
struct TestCompression : platform::Behaviour {
    static void Reflect(platform::TypeBuilder<TestCompression>&) {}
};
struct PopupRedeemEggButtonBridge : platform::Behaviour {
    static void Reflect(platform::TypeBuilder<PopupRedeemEggButtonBridge>&) {}
};
struct PushItemControll : platform::Behaviour {
    static void Reflect(platform::TypeBuilder<PushItemControll>&) {}
};
// This one derives from SettingsAsset instead of Behaviour, so it is registered with the asset
// macro and not the component one.
struct SettingsAssetsExample : platform::SettingsAsset {
    static void Reflect(platform::TypeBuilder<SettingsAssetsExample>&) {}
};

}  // namespace Orvane::DevTools::Console::Templates

// The macros stand outside the namespace and therefore take fully qualified names. A new
// placeholder needs its own line here, and renaming a struct means updating the sample files that
// name it.
SKYDASH_REGISTER_COMPONENT(Orvane::DevTools::Console::Templates::button);
SKYDASH_REGISTER_COMPONENT(Orvane::DevTools::Console::Templates::PromiseTest);
SKYDASH_REGISTER_COMPONENT(Orvane::DevTools::Console::Templates::TestCompression);
SKYDASH_REGISTER_COMPONENT(Orvane::DevTools::Console::Templates::PopupRedeemEggButtonBridge);
SKYDASH_REGISTER_COMPONENT(Orvane::DevTools::Console::Templates::PushItemControll);
SKYDASH_REGISTER_ASSET(Orvane::DevTools::Console::Templates::SettingsAssetsExample);
