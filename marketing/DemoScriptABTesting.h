#pragma once
// The A/B testing demonstration: shows the player's groups of "TestAds" and "TestIap", says what the "TestAds"
// group would switch on, and sets a group typed into two input fields (test name, group name). The typed texts
// reach the data cache only through a test the scene defines, as the value kept under that test's key.

#include <string>

#include "core/extensions/EventMethodTarget.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
class InputField;
class Text;
template <class T>
class TypeBuilder;
}  // namespace platform

class DemoScriptABTesting : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    static constexpr const char* kOtherScene = "ABTestingKeptLoadedDemoScene";

    platform::Ref<platform::Text> text;
    platform::Ref<platform::Text> groupText;
    platform::Ref<platform::InputField> abTestNameInput;
    platform::Ref<platform::InputField> groupNameInput;

    static void Reflect(platform::TypeBuilder<DemoScriptABTesting>& type);

    DemoScriptABTesting();

    // "TestAds : '<group>'" and "TestIap : '<group>'" on two lines.
    static std::string GroupsText();
    // What the "TestAds" group would switch on.
    static std::string TestAdsText();
    void SetGroup();
    void NextScene();

protected:
    void OnStart() override;
};
